#pragma once
// UIDuelMatchmakingView: the opponent search. While it runs it shows the player's flag under "YOU";
// after a random 1 to 2 seconds it picks the match's opponent and level, shows who was found and,
// 2 seconds later, reloads the game scene into the duel. A component on the panel's node, owned by
// that node; the search is a routine of it and stops with it.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
class Node;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DuelStorer;
}
namespace Halvex::GeoIP {
class GeoIPService;
class UIFlagImage;
}  // namespace Halvex::GeoIP

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelMatchmakingView : public UIPanelView {
public:
    static constexpr double MinSearchSeconds = 1;
    static constexpr double MaxSearchSeconds = 2;
    static constexpr double FoundSeconds = 2;

    static void BindFields(UIDuelMatchmakingView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DuelStorer& duelStorer);

    void OnEnable() override;

private:
    Engine::Routine Search();

    Engine::Ref<Engine::UI::RectTransform> _searchState;
    Engine::Ref<Engine::UI::Text> _searchStatePlayerName;
    Engine::Ref<GeoIP::UIFlagImage> _searchStatePlayerFlagImage;
    Engine::Ref<Engine::UI::RectTransform> _foundState;
    Engine::Ref<Engine::UI::Text> _enemyName;
    Engine::Ref<GeoIP::UIFlagImage> _enemyFlagImage;
    Engine::Ref<Engine::UI::RectTransform> _loadingFoundState;
    Core::DuelStorer* _duelStorer = nullptr;
    GeoIP::GeoIPService* _geoip = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
