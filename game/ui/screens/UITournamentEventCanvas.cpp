/*
 * Forwards requests from the screen flow to the four tournament views, each of which may be
 * missing and is then skipped. The canvas keeps no state about which view is open, and opening one
 * does not close another, so callers pair the show and hide calls themselves.
 */
#include "game/ui/screens/UITournamentEventCanvas.h"

#include "game/flow/app/GameManager.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UITournamentEventCompletedPopupView.h"
#include "game/ui/screens/UITournamentEventGameplayView.h"
#include "game/ui/screens/UITournamentEventLevelProgressBarView.h"
#include "game/ui/screens/UITournamentEventWelcomePopupView.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UITournamentEventCanvas::BindFields(UITournamentEventCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_welcomePopup", self._welcomePopup);
    field("_gameplayView", self._gameplayView);
    field("_progressBar", self._progressBar);
    field("_completedPopup", self._completedPopup);
}

// The static level sequence decides: during the tournament this does nothing, in any other
// sequence it opens the welcome popup. The base class's Show is not called.
void UITournamentEventCanvas::Show() {
    if (Core::GameManager::Sequence != Core::LevelSequenceName::Tournament) ShowTournamentEventWelcomePopup();
}

// Hides all four views, since the canvas does not know which of them is open.
void UITournamentEventCanvas::Hide() {
    if (_welcomePopup) _welcomePopup->Hide();
    if (_gameplayView) _gameplayView->Hide();
    if (_progressBar) _progressBar->Hide();
    if (_completedPopup) _completedPopup->Hide();
}

void UITournamentEventCanvas::ShowTournamentEventWelcomePopup() {
    if (_welcomePopup) _welcomePopup->Show();
}
void UITournamentEventCanvas::ShowTournamentEventCompletedPopup() {
    if (_completedPopup) _completedPopup->Show();
}
void UITournamentEventCanvas::ShowGameplayView() {
    if (_gameplayView) _gameplayView->Show();
}
void UITournamentEventCanvas::HideGameplayView() {
    if (_gameplayView) _gameplayView->Hide();
}
void UITournamentEventCanvas::ShowProgressBar() {
    if (_progressBar) _progressBar->Show();
}
void UITournamentEventCanvas::HideProgressBar() {
    if (_progressBar) _progressBar->Hide();
}
// Redraws the bar's elements without showing it, so visibility stays with ShowProgressBar and
// HideProgressBar.
void UITournamentEventCanvas::UpdateProgressBar() {
    if (_progressBar) _progressBar->UpdateAllElements();
}

// These getters return null when the view is not bound or is gone, so callers need to test the
// result.
UITournamentEventWelcomePopupView* UITournamentEventCanvas::WelcomePopup() const {
    return _welcomePopup.Get();
}
UITournamentEventGameplayView* UITournamentEventCanvas::GameplayView() const {
    return _gameplayView.Get();
}
UITournamentEventLevelProgressBarView* UITournamentEventCanvas::ProgressBar() const {
    return _progressBar.Get();
}
UITournamentEventCompletedPopupView* UITournamentEventCanvas::CompletedPopup() const {
    return _completedPopup.Get();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
