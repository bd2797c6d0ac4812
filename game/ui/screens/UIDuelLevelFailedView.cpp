/*
 * Runs the lost screen: it credits the opponent on opening and then offers two ways out, each
 * behind an interstitial. The click handlers only request the advertisement; the report, the
 * player's credit and the change of screen wait for its callback. Both buttons share _leaving, so
 * the first press decides and later ones do nothing until the view is enabled again.
 */
#include "game/ui/screens/UIDuelLevelFailedView.h"

#include "engine/core/World.h"
#include "game/events/DuelRules.h"
#include "game/events/DuelStorer.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/DuelScreens.h"
#include "game/ui/screens/UIDuelCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
constexpr double kCelebrationDelay = 1.5;
}

void UIDuelLevelFailedView::BindFields(UIDuelLevelFailedView& self, UIFieldReader& field) {
    UIDuelResultView::BindFields(self, field);
    field.Optional("_mainMenuButton", self._mainMenuButton);
    field.Optional("_findNewOpponentButton", self._findNewOpponentButton);
    field.Handler("ClickMainMenuButtonHandler", self, &UIDuelLevelFailedView::ClickMainMenuButtonHandler);
    field.Handler("ClickFindNewOpponentButtonHandler", self,
                  &UIDuelLevelFailedView::ClickFindNewOpponentButtonHandler);
}

void UIDuelLevelFailedView::OnEnable() {
    if (!_duelStorer) return;
    _leaving = false;
    Fill();
    // Only the opponent is credited here. If the player won 3 floors and the opponent 5, the 5
    // count now, while the 3 are credited only through the new-opponent button.
    Core::DuelRules::CreditLoss(*_duelStorer, _enemyFloors);
    CelebrateAfter(kCelebrationDelay);
}

void UIDuelLevelFailedView::OnDisable() {
    CancelTimers();
}

void UIDuelLevelFailedView::ClickMainMenuButtonHandler() {
    if (_leaving) return;
    _leaving = true;
    Engine::Ref<UIDuelLevelFailedView> self(this);
    _ads->ShowInterstitial(MainMenuPlacement, [self] {
        // The view may be gone when the advertisement ends, so everything in the callback goes
        // through the tested weak handle.
        if (!self) return;
        Core::Analytics::TrackDuelLevelFailed(self->_duelStorer->Matches(),
                                              self->_duelStorer->Player().Place(), "giveUp");
        DuelScreens::SwitchToDefault(self->GetWorld());
    });
}

void UIDuelLevelFailedView::ClickFindNewOpponentButtonHandler() {
    if (_leaving) return;
    _leaving = true;
    Engine::Ref<UIDuelLevelFailedView> self(this);
    _ads->ShowInterstitial(NewOpponentPlacement, [self] {
        if (!self) return;
        // Reported before the credit below, so the place sent is the one held before the player's
        // own floors are added.
        Core::Analytics::TrackDuelLevelFailed(self->_duelStorer->Matches(),
                                              self->_duelStorer->Player().Place(), "restart");
        Core::DuelRules::CreditNewOpponentAfterLoss(*self->_duelStorer, self->_playerFloors);
        self->_duelStorer->SetPointOfEntry("levelFailed");
        // This screen stays under the table until the next match loads.
        if (UIDuelCanvas* canvas = self->DuelCanvas()) canvas->ShowParticipantsList();
    });
}

}  // namespace Halvex::FrameworkUI::HyperCasual
