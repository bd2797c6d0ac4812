#pragma once
// UIDuelLevelFailedView: the lost duel. Opening it credits the opponent with the floors it won (A).
// The main-menu button leaves for the main line; the new-opponent button credits the player's own
// floors (P) and opens the league table over this screen. Both go behind an interstitial. A
// component on the panel's node, owned by that node.

#include "engine/core/Object.h"
#include "game/ui/screens/UIDuelResultView.h"

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelLevelFailedView : public UIDuelResultView {
public:
    static constexpr const char* MainMenuPlacement = "PvPReturnToMainMenu";
    static constexpr const char* NewOpponentPlacement = "PvPFindNewOpponent";

    static void BindFields(UIDuelLevelFailedView& self, UIFieldReader& field);

    void ClickMainMenuButtonHandler();
    void ClickFindNewOpponentButtonHandler();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<UIButton> _mainMenuButton;
    Engine::Ref<UIButton> _findNewOpponentButton;
    bool _leaving = false;  // one of the two buttons was pressed: one interstitial, one way out
};

}  // namespace Halvex::FrameworkUI::HyperCasual
