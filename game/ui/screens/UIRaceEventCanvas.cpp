/*
 * Passes show and hide requests to three separately bound views of the race. Each call tests its
 * handle first, so a missing view turns the request into a no-op. The two hide calls also look at
 * Displayed, so a view that is not on screen is left alone.
 */
#include "game/ui/screens/UIRaceEventCanvas.h"

#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIRaceEventCompletedPopupView.h"
#include "game/ui/screens/UIRaceEventProgressBarPanel.h"
#include "game/ui/screens/UIRaceEventWelcomePopupView.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIRaceEventCanvas::BindFields(UIRaceEventCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_welcomePopup", self._welcomePopup);
    field("_progressBar", self._progressBar);
    field("_completedPopup", self._completedPopup);
}

void UIRaceEventCanvas::ShowProgressBar(bool slideBadges) {
    // The panel builds its badges anew on each call, so repeating it with slideBadges starts the
    // slide again.
    if (_progressBar) _progressBar->Show(slideBadges);
}

void UIRaceEventCanvas::HideProgressBar() {
    if (_progressBar && _progressBar->Displayed) _progressBar->Hide();
}

void UIRaceEventCanvas::ShowRaceEventWelcomePopup() {
    if (_welcomePopup) _welcomePopup->Show();
}

void UIRaceEventCanvas::HideRaceEventWelcomePopup() {
    if (_welcomePopup && _welcomePopup->Displayed) _welcomePopup->Hide();
}

void UIRaceEventCanvas::ShowRaceEventCompletedPopup() {
    if (_completedPopup) _completedPopup->Show();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
