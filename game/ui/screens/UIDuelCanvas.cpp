/*
 * Opens and closes the duel views by passing each call on to one bound view through two small
 * helpers that do nothing when the handle is empty. Each Show or Hide method touches its own view
 * alone, so opening one view does not close another; the callers decide that order. Hide() is the
 * one call that sweeps over several views at once.
 */
#include "game/ui/screens/UIDuelCanvas.h"

#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIDuelCountdownView.h"
#include "game/ui/screens/UIDuelGameplayView.h"
#include "game/ui/screens/UIDuelLevelCompletedView.h"
#include "game/ui/screens/UIDuelLevelFailedView.h"
#include "game/ui/screens/UIDuelMatchmakingView.h"
#include "game/ui/screens/UIDuelParticipantsListView.h"
#include "game/ui/screens/UIDuelWelcomeView.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// Unlike HideView, this does not look at Displayed, so a call for a view that is already open
// still reaches its Show().
template <class V>
void ShowView(const Engine::Ref<V>& view) {
    if (view) view->Show();
}
template <class V>
void HideView(const Engine::Ref<V>& view) {
    // The Displayed test keeps Hide() from views that are not open, so the canvas can sweep over
    // views that were never shown.
    if (view && view->Displayed) view->Hide();
}
}  // namespace

void UIDuelCanvas::BindFields(UIDuelCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_duelWelcomePopup", self._duelWelcomePopup);
    field("_duelCountdownView", self._duelCountdownView);
    field("_duelParticipantsList", self._duelParticipantsList);
    field("_duelGameplay", self._duelGameplay);
    field("_duelLevelCompleted", self._duelLevelCompleted);
    field("_duelLevelFailed", self._duelLevelFailed);
    field("_duelMatchmaking", self._duelMatchmaking);
}

void UIDuelCanvas::Hide() {
    HideView(_duelParticipantsList);
    HideView(_duelGameplay);
    HideView(_duelLevelCompleted);
    HideView(_duelLevelFailed);
    HideView(_duelCountdownView);
}

// Null when the weak handle is empty, so callers must test the result.
UIDuelParticipantsListView* UIDuelCanvas::ParticipantsList() const {
    return _duelParticipantsList.Get();
}

void UIDuelCanvas::ShowCountdownView() {
    ShowView(_duelCountdownView);
}
void UIDuelCanvas::ShowMatchmaking() {
    ShowView(_duelMatchmaking);
}
void UIDuelCanvas::ShowParticipantsList() {
    ShowView(_duelParticipantsList);
}
void UIDuelCanvas::HideParticipantsList() {
    HideView(_duelParticipantsList);
}
void UIDuelCanvas::ShowGameplayView() {
    ShowView(_duelGameplay);
}
void UIDuelCanvas::HideGameplayView() {
    HideView(_duelGameplay);
}
void UIDuelCanvas::ShowLevelCompletedPopup() {
    ShowView(_duelLevelCompleted);
}
void UIDuelCanvas::ShowLevelFailedPopup() {
    ShowView(_duelLevelFailed);
}
void UIDuelCanvas::ShowWelcomePopup() {
    ShowView(_duelWelcomePopup);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
