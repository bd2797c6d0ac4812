/*
 * Runs the revive countdown and leads to either a revive or the plain failed view. OnEnable()
 * resets the state and starts the Countdown() routine; running out, declining and an unrewarded
 * advertisement all end in Continue(), which hands over to the canvas. The three revive buttons
 * differ only in the placement they pass to Revive(). While a request is open, _isAsking blocks
 * both a second request and the decline button, so one outcome is acted on at a time.
 */
#include "game/ui/screens/UILevelReviveView.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/AdNotice.h"
#include "game/ui/screens/UILevelFailedCanvas.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UILevelReviveView::BindFields(UILevelReviveView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_fillImg", self._fillImg);
    field("_noThanksBtnGo", self._noThanksBtnGo);
    field("_reviveButton", self._reviveButton);
    field.Handler("OnNoThanksButtonClick", self, &UILevelReviveView::OnNoThanksButtonClick);
    field.Handler("ClickTowerLevelReviveButtonHandler", self,
                  &UILevelReviveView::ClickTowerLevelReviveButtonHandler);
    field.Handler("ClickBonusLevelReviveButtonHandler", self,
                  &UILevelReviveView::ClickBonusLevelReviveButtonHandler);
    field.Handler("ClickTournamentLevelReviveButtonHandler", self,
                  &UILevelReviveView::ClickTournamentLevelReviveButtonHandler);
}

void UILevelReviveView::Inject(Engine::Container& c) {
    c.Call(*this, &UILevelReviveView::Construct);
}

void UILevelReviveView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                  Core::IAdsManager& ads) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
}

void UILevelReviveView::Initialize(UIBaseCanvas& canvas) {
    UIPanelView::Initialize(canvas);
    _uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
    // Null when the view sits on another kind of canvas; Continue() then hides the view and
    // nothing follows.
    _levelFailedCanvas = dynamic_cast<UILevelFailedCanvas*>(&canvas);
}

void UILevelReviveView::OnEnable() {
    // An earlier countdown may have left the button switched on, so it is hidden again for the
    // first 2 s.
    if (_noThanksBtnGo) _noThanksBtnGo->GetNode().SetActive(false);
    if (_fillImg) _fillImg->SetFillAmount(1);
    _isRevivePaused = false;
    _isAsking = false;
    _duration = Duration;
    // Without the injected game manager no countdown starts, and the ring stays full.
    if (_gameManager) _countdown = StartRoutine(Countdown());
}

// Contract: t counts game seconds from 0 while not paused; the ring shows 1 - t / duration, the
// decline button comes once t passes 2 s, and at t >= duration the view goes on as if declined.
Engine::Routine UILevelReviveView::Countdown() {
    float t = 0;
    bool declineShown = false;
    const Engine::Time& time = GetWorld().GetTime();
    for (;;) {
        co_await Engine::NextFrame{};
        // Paused frames still pass but add nothing to t, so the ring holds its place.
        if (_isRevivePaused) continue;
        t += time.DeltaTime;
        // At t = 2.5 of 5 s the ring is half full. The last frame can overshoot, as t = 5.1 would
        // give -0.02, hence the clamp at 0.
        if (_fillImg) _fillImg->SetFillAmount(std::max(0.0f, 1 - t / _duration));
        if (t > NoThanksAfter && !declineShown) {
            declineShown = true;
            if (_noThanksBtnGo) _noThanksBtnGo->GetNode().SetActive(true);
        }
        if (t >= _duration) break;
    }
    Continue();
}

void UILevelReviveView::Continue(const char* notice) {
    // The canvas hides its revive views as well, but hiding here also covers a view that has no
    // such canvas.
    Hide();
    if (_levelFailedCanvas) _levelFailedCanvas->ShowFailedAfterRevive(notice);
}

void UILevelReviveView::OnNoThanksButtonClick() {
    // With an advertisement requested, its callback decides what follows; declining now would
    // bring the failed view while a reward could still arrive.
    if (_isAsking) return;
    // Left running, the countdown could reach its end and call Continue() a second time.
    _countdown.Stop();
    Continue();
}

void UILevelReviveView::ClickTowerLevelReviveButtonHandler() {
    Revive(TowerPlacement);
}
void UILevelReviveView::ClickBonusLevelReviveButtonHandler() {
    Revive(BonusPlacement);
}
void UILevelReviveView::ClickTournamentLevelReviveButtonHandler() {
    Revive(TournamentPlacement);
}

void UILevelReviveView::Revive(const char* placement) {
    // One request at a time; the countdown does not come back.
    if (_isAsking) return;
    _isAsking = true;
    _isRevivePaused = true;
    // Stopped before the request, so that the time cannot run out behind the advertisement and
    // bring the failed view.
    _countdown.Stop();
    // Taken before the request, because the notice depends on whether an advertisement was on hand
    // at the press.
    const bool available = _ads->RewardedAvailable();
    Engine::Ref<UILevelReviveView> self(this);
    _ads->ShowRewarded(placement, [self, available](bool watched) {
        // The view may be gone by the time the advertisement ends, and then neither a revive nor a
        // notice follows.
        if (!self) return;
        if (watched)
            self->_gameManager->Revive();
        else
            self->Continue(AdNotice::MessageFor(available));
        // Released after either outcome has been handled, so no new request can start from this
        // view while that is going on.
        self->_isRevivePaused = false;
        self->_isAsking = false;
    });
}

}  // namespace Halvex::FrameworkUI::HyperCasual
