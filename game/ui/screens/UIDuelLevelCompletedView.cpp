/*
 * Runs the won-duel panel from the moment it is enabled until the league table takes over.
 * OnEnable resets the state of the last visit, fills the cards, snapshots the table, credits the
 * win and starts the confetti and celebration timers. From there two flags steer the buttons:
 * `_isRvShown` is set once a rewarded advertisement has been watched, `_leaving` once the next
 * button is pressed. Advertisement callbacks can come back late, so they hold an Engine::Ref to
 * the view and test it before touching it.
 */
#include "game/ui/screens/UIDuelLevelCompletedView.h"

#include <string>

#include "engine/app/Keyboard.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/DuelRules.h"
#include "game/events/DuelStorer.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/FlyingObject.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/DuelScreens.h"
#include "game/ui/screens/UIDuelCanvas.h"
#include "game/ui/screens/UIDuelParticipantsListView.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// Both delays count from OnEnable on the game clock, so the ribbon follows the screen-wide
// confetti by 1.7 seconds.
constexpr double kConfettiDelay = 0.5;
constexpr double kCelebrationDelay = 2.2;
// The flight and the timer that rewrites the floor count share this value, so the number changes
// as the stars arrive.
constexpr float kStarsFlight = 1.0f;
}  // namespace

void UIDuelLevelCompletedView::BindFields(UIDuelLevelCompletedView& self, UIFieldReader& field) {
    UIDuelResultView::BindFields(self, field);
    field("_x3Button", self._x3Button);
    field.Optional("_nextButton", self._nextButton);
    // Fields bound as optional may stay empty, so the confetti and the stars are tested before
    // each use.
    field.Optional("_globalConfetti", self._globalConfetti);
    field.Optional("_starsFX", self._starsFX);
    field.Handler("ClickNextButtonHandler", self, &UIDuelLevelCompletedView::ClickNextButtonHandler);
    field.Handler("ClickX3ButtonHandler", self, &UIDuelLevelCompletedView::ClickX3ButtonHandler);
}

void UIDuelLevelCompletedView::OnEnable() {
    // Construct sets all four injected pointers together, so this one test also covers
    // `_dataStorer`, `_gameManager` and `_ads`.
    if (!_duelStorer) return;
    _keys = GetWorld().GetKeyboard().OnKeyDown.Connect([this](Engine::Key key) {
        if (key == Engine::Key::Space) Celebrate();
    });
    _isRvShown = false;
    _leaving = false;
    // An earlier visit may have hidden the button in OnX3Ad, or been closed in mid-flight with the
    // stars still showing, so both are put back.
    if (_x3Button) _x3Button->GetNode().SetActive(true);
    if (_starsFX) _starsFX->GetNode().SetActive(false);
    // The place reported is the one the match was played for, before its points.
    Core::Analytics::TrackDuelLevelCompleted(_duelStorer->Matches(), _dataStorer->CurrentBasicLevel(),
                                             _duelStorer->Player().Place());
    // Fill comes first because it sets `_playerFloors`, which CreditWin needs. The snapshot must
    // be taken between the two: after the credit it would already hold the new places and the
    // table would have no climb to show.
    Fill();
    UIDuelParticipantsListView::SnapshotDisplayedParticipants = _duelStorer->GetDisplayedParticipants();
    Core::DuelRules::CreditWin(*_duelStorer, _playerFloors);
    _confetti = GetWorld().Timers().Register(kConfettiDelay,
                                             [this] {
                                                 if (_globalConfetti)
                                                     DuelScreens::PlayParticles(_globalConfetti->GetNode());
                                             },
                                             {false, Engine::TimeKind::Game, this, nullptr});
    CelebrateAfter(kCelebrationDelay);
}

void UIDuelLevelCompletedView::OnDisable() {
    _keys.Reset();
    // This stops only the base class's celebration timer; the two timers owned here are cancelled
    // separately.
    CancelTimers();
    _confetti.Cancel();
    _starsLanding.Cancel();
}

void UIDuelLevelCompletedView::ClickX3ButtonHandler() {
    if (_isRvShown || _leaving) return;
    Engine::Ref<UIDuelLevelCompletedView> self(this);
    _ads->ShowRewarded(X3Placement, [self](bool watched) {
        if (self) self->OnX3Ad(watched);
    });
}

void UIDuelLevelCompletedView::OnX3Ad(bool watched) {
    // Not earned: the offer stays as it was.
    if (!watched || _isRvShown) return;
    // Set before the credit, so a second callback, from a button pressed twice before the first
    // answer, returns above and the reward is given once.
    _isRvShown = true;
    // The flight is decoration: if a widget is not bound, it is skipped and the credit below still
    // happens.
    if (_starsFX && _x3Button && _playerSortedFloors) {
        const auto* from = _x3Button->GetNode().GetComponent<Engine::UI::RectTransform>();
        const auto* to = _playerSortedFloors->GetNode().GetComponent<Engine::UI::RectTransform>();
        if (from && to) {
            _starsFX->GetNode().SetActive(true);
            _starsFX
                ->Move(Tools::CanvasExt::WidgetWorldPosition(*from),
                       Tools::CanvasExt::WidgetWorldPosition(*to), kStarsFlight)
                .AddScaleTween(glm::vec3(1), glm::vec3(0.1f), 0.2f, 0.8f);
            DuelScreens::PlayParticles(_starsFX->GetNode());
        }
    }
    if (_x3Button) _x3Button->GetNode().SetActive(false);
    // The points are the player's from now on, whatever happens to the screen meanwhile.
    const int32_t floors = _playerFloors;
    Core::DuelRules::CreditTripledWin(*_duelStorer, floors);
    // With 7 floors the label goes from 7 to 21. `floors` is copied into the callback so it shows
    // the amount that was credited. Closing the screen cancels only this visual step.
    _starsLanding =
        GetWorld().Timers().Register(kStarsFlight,
                                     [this, floors] {
                                         if (_starsFX) _starsFX->GetNode().SetActive(false);
                                         if (_playerSortedFloors) {
                                             DuelScreens::Pulse(_playerSortedFloors->GetNode());
                                             _playerSortedFloors->SetText(std::to_string(3 * floors));
                                         }
                                     },
                                     {false, Engine::TimeKind::Game, this, nullptr});
}

void UIDuelLevelCompletedView::ClickNextButtonHandler() {
    if (_leaving) return;
    _leaving = true;
    _duelStorer->SetPointOfEntry("levelCompleted");
    // A player who has just watched the rewarded advertisement goes straight to the table, without
    // an interstitial.
    if (_isRvShown) {
        OpenTable();
        return;
    }
    Engine::Ref<UIDuelLevelCompletedView> self(this);
    _ads->ShowInterstitial(ContinuePlacement, [self] {
        if (self) self->OpenTable();
    });
}

void UIDuelLevelCompletedView::OpenTable() {
    // The canvas is looked up before the panel hides. If the panel does not sit under a duel
    // canvas, it only closes.
    UIDuelCanvas* canvas = DuelCanvas();
    Hide();
    if (canvas) canvas->ShowParticipantsList();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
