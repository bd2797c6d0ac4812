#pragma once
// UIDuelWelcomeView: the popup that invites to the duel from the main menu. Its start button opens
// the league table's first match search (creating the table on the first visit); its close button
// only closes it. A component on the popup's node, owned by that node.

#include "engine/core/Object.h"
#include "game/ui/framework/UIPopupView.h"

namespace Engine {
class Container;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Halvex::Core {
class DuelStorer;
}
namespace Halvex::GeoIP {
class GeoIPService;
}
namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelWelcomeView : public UIPopupView {
public:
    static constexpr const char* DescriptionOnFirstDisplay =
        "Try to beat other players to be the BEST in PVP mode!";
    static constexpr const char* DescriptionOnNextDisplay = "Someone beat you in PVP mode. Take revenge!";

    static void BindFields(UIDuelWelcomeView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DuelStorer& duelStorer);

    void Show() override;
    void ClickLetsStartButtonHandler();
    void ClickHideButtonHandler();

private:
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<UIButton> _letsStartButton, _hideButton;
    Core::DuelStorer* _duelStorer = nullptr;
    GeoIP::GeoIPService* _geoip = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
