#pragma once
// UITournamentEventCanvas: the layer of the tournament's screens: the welcome popup, the gameplay
// bar of a stage, the stage progress bar between stages and the completed popup at the pedestal.
// Showing the canvas itself opens nothing (the menu's tournament button shows it to open the
// welcome popup, see Show); the screen flow opens one view at a time. A component on the canvas
// node, owned by that node; the views are weak handles.

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UITournamentEventCompletedPopupView;
class UITournamentEventGameplayView;
class UITournamentEventLevelProgressBarView;
class UITournamentEventWelcomePopupView;

class UITournamentEventCanvas : public UIBaseCanvas {
public:
    static void BindFields(UITournamentEventCanvas& self, UIFieldReader& field);

    // Outside the tournament the canvas is shown to invite the player: the welcome popup opens.
    // Inside it, nothing opens by itself.
    void Show() override;
    void Hide() override;

    void ShowTournamentEventWelcomePopup();
    void ShowTournamentEventCompletedPopup();
    void ShowGameplayView();
    void HideGameplayView();
    void ShowProgressBar();
    void HideProgressBar();
    void UpdateProgressBar();

    UITournamentEventWelcomePopupView* WelcomePopup() const;
    UITournamentEventGameplayView* GameplayView() const;
    UITournamentEventLevelProgressBarView* ProgressBar() const;
    UITournamentEventCompletedPopupView* CompletedPopup() const;

private:
    Engine::Ref<UITournamentEventWelcomePopupView> _welcomePopup;
    Engine::Ref<UITournamentEventGameplayView> _gameplayView;
    Engine::Ref<UITournamentEventLevelProgressBarView> _progressBar;
    Engine::Ref<UITournamentEventCompletedPopupView> _completedPopup;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
