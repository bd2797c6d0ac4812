#pragma once
// UICharacterFigure: a character of one shop skin drawn flat inside a widget rect, from the same
// look the levels draw it with (shape, body and accent colours, the category's symbol): the body,
// head and symbol images of the figure's asset are shaped and coloured from the look, so a shop cell
// or the shop's preview shows a skin as play will wear it. Its category picks the look of a skin
// ("Group1" by default). Without a look the figure is hidden. A component on a node with a
// RectTransform, owned by that node; it borrows the application's look library.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Container;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Halvex::Core {
class CharacterLookLibrary;
struct CharacterTemplateBundle;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UICharacterFigure : public Engine::Component {
public:
    static void BindFields(UICharacterFigure& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::CharacterLookLibrary& looks);

    // Shows the look named `look` ("classic/Group1"); an unknown or empty name hides the figure.
    void SetLook(std::string look);
    // Shows the skin's look of this figure's category.
    void SetSkin(const std::shared_ptr<const Core::CharacterTemplateBundle>& skin);
    const std::string& Look() const { return _look; }
    const std::string& Category() const { return _category; }

private:
    void Apply();

    std::string _category = "Group1";
    std::string _look;
    Engine::Ref<Engine::UI::Image> _body;
    Engine::Ref<Engine::UI::Image> _head;
    Engine::Ref<Engine::UI::Image> _symbol;
    Core::CharacterLookLibrary* _looks = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
