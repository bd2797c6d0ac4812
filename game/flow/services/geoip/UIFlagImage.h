#pragma once
// UIFlagImage: a country's flag as a widget. It draws a CountryFlag inside its node's rect, as large
// as fits in the flag's 3:2 box and centred: one image per band and per emblem under a child
// "Flag" (which clips them to the box) and a thin edge over it ("FlagEdge"), so a white flag still shows on a
// white card. The screens set the flag (SetFlag, or SetCountry through the country lookup); a
// screen asset may name a "code" it shows once the lookup is injected. A component on a node with
// a RectTransform, owned by that node; the images are its node's children.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/flow/services/geoip/CountryFlag.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::GeoIP {

class GeoIPService;

class UIFlagImage : public Engine::Component {
public:
    static constexpr const char* kBoxName = "Flag";
    static constexpr const char* kEdgeName = "FlagEdge";

    static void BindFields(UIFlagImage& self, FrameworkUI::UIFieldReader& field);

    // The country lookup, when the scope has one: the asset's code is shown with it.
    void Inject(Engine::Container& scope) override;
    void Construct(GeoIPService& geoip);

    // Draws `flag` (kept by value).
    void SetFlag(const CountryFlag& flag);
    // Draws the flag of `code` from the country lookup's table (its neutral flag for a code the
    // table lacks); without the lookup it only remembers the code.
    void SetCountry(std::string_view code);
    const std::string& Code() const { return _code; }
    const CountryFlag& Flag() const { return _flag; }

    // The box the flag is drawn in (reference pixels), after the last layout.
    glm::vec2 BoxSize() const { return _fitted; }

    void OnEnable() override;
    // Fits the box again when the rect's size has changed.
    void LateUpdate() override;

private:
    void Build();
    void Fit();
    Engine::UI::Image& Part(std::vector<Engine::Ref<Engine::UI::Image>>& parts, size_t index,
                            const char* prefix);

    std::string _code;  // the asset's, or the last SetCountry's
    CountryFlag _flag;
    bool _hasFlag = false;
    GeoIPService* _geoip = nullptr;  // the application's; outlives the screens
    Engine::Ref<Engine::UI::RectTransform> _box;
    std::vector<Engine::Ref<Engine::UI::Image>> _bands;
    std::vector<Engine::Ref<Engine::UI::Image>> _emblems;
    Engine::Ref<Engine::UI::Image> _edge;
    glm::vec2 _fitted{0};
    glm::vec2 _fittedFor{-1};  // the rect size the box was last fitted to
};

}  // namespace Halvex::GeoIP
