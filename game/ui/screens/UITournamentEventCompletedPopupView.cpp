/*
 * Runs the end of a tournament as one timed sequence, built afresh each time the popup's node
 * becomes active. Open pays the reward first, then lines up the camera move, the chest's shake and
 * opening, the growing reward label and finally the continue button. The click starts a coin
 * flight and a timer, and the timer returns the game to the default level sequence and reloads the
 * gameplay scene. Injection has to come before activation, and disabling the popup stops both the
 * sequence and the timer.
 */
#include "game/ui/screens/UITournamentEventCompletedPopupView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/TournamentEventStorer.h"
#include "game/events/TournamentLevelSequenceService.h"
#include "game/events/TournamentPedestal.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/RouletteTextFilling.h"
#include "game/ui/effects/UIMoneyFX.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIMoneyLabel.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
constexpr float kCameraSeconds = 0.5f;
constexpr float kShakeAt = 0.5f;
constexpr float kOpenAt = 1.0f;
constexpr float kRewardAt = 2.5f;
constexpr float kRewardScaleSeconds = 0.6f;
constexpr float kRewardScale = 1.5f;
// As long as the reward label takes to grow, so the number starts to roll at 2.5 + 0.6 = 3.1 s and
// settles at 4.1 s.
constexpr float kCountDelay = 0.6f;
constexpr float kCountSeconds = 1.0f;
constexpr int kFlightCoins = 10;
constexpr float kFlightSeconds = 1.0f;
// Outlasts the one-second coin flight by 0.2 s, so the scene is not reloaded under moving coins.
constexpr double kLeaveSeconds = 1.2;

template <class T>
void SetActive(T* widget, bool active) {
    if (widget) widget->GetNode().SetActive(active);
}
}  // namespace

void UITournamentEventCompletedPopupView::BindFields(UITournamentEventCompletedPopupView& self,
                                                     UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_continueButton", self._continueButton);
    field.Optional("_moneyLabel", self._moneyLabel);
    field("_rewardLabel", self._rewardLabel);
    field("_earnedMoneyText", self._earnedMoneyText);
    field.Optional("_moneyFX", self._moneyFX);
    field.Handler("ClickContinueButtonHandler", self,
                  &UITournamentEventCompletedPopupView::ClickContinueButtonHandler);
}

// An offset from the pedestal's view position; every place other than 1 and 2 gets the last
// framing.
glm::vec3 UITournamentEventCompletedPopupView::CameraOffsetFor(int32_t place) {
    if (place == 1) return {0, 1.06f, 25};
    if (place == 2) return {2, 0.1f, 25};
    return {-2, -0.75f, 25};
}

void UITournamentEventCompletedPopupView::Inject(Engine::Container& c) {
    c.Call(*this, &UITournamentEventCompletedPopupView::Construct);
}

void UITournamentEventCompletedPopupView::Construct(Core::DataStorer& dataStorer,
                                                    Core::GameManager& gameManager,
                                                    Core::TournamentEventStorer& storer,
                                                    Core::GameplayCamera& camera,
                                                    Core::LevelSequenceService& sequence) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _storer = &storer;
    _camera = &camera;
    _sequence = &sequence;
}

void UITournamentEventCompletedPopupView::OnEnable() {
    // Construct sets all the services together, so the storer stands for the whole injection; an
    // activation before it opens nothing.
    if (_storer) Open();
}

void UITournamentEventCompletedPopupView::OnDisable() {
    _opening.Kill();
    // Disabling the popup within 1.2 s of the click also calls off the return to the default
    // sequence and the reload.
    _leave.Cancel();
    if (_moneyLabel) _moneyLabel->SetCoinsInFlight(0);
}

void UITournamentEventCompletedPopupView::Open() {
    _lockContinueButton = false;
    SetActive(_continueButton.Get(), false);
    SetActive(_rewardLabel.Get(), false);
    const int32_t place = _storer->Place();
    // Read on every opening, paid or not, because the count-up below shows it.
    _earnedMoneyValue = _storer->MoneyReward();
    // Paid at once and only once: the coins are the player's even if the game is closed here.
    if (!_paid && _storer->IsFinished()) {
        _paid = true;
        _dataStorer->SetMoney(_dataStorer->Money() + _earnedMoneyValue);
        _gameManager->SaveDataToStore();
        // The record already holds the reward while its coins have yet to fly, so the label is
        // told the amount in flight: with 200 coins and a reward of 500 the record says 700 and
        // 500 are in flight. The leave timer or OnDisable sets it back to 0.
        if (_moneyLabel) _moneyLabel->SetCoinsInFlight(_earnedMoneyValue);
    }

    auto& tweens = GetWorld().Tweens();
    _opening.Kill();
    _opening = tweens.Sequence();
    // Null when the injected sequence is not the tournament's; the camera and chest steps then
    // drop out, while the reward and the continue button still come.
    auto* tournament = dynamic_cast<Core::TournamentLevelSequenceService*>(_sequence);
    if (tournament && _camera)
        _opening.Insert(
            0, tweens.Move(_camera->GetNode(), tournament->PedestalViewPosition() + CameraOffsetFor(place),
                           kCameraSeconds));
    if (_rewardLabel) {
        // Scaled to zero before it is activated, so the label stays unseen until its tween starts
        // at 2.5 s.
        _rewardLabel->GetNode().SetLocalScale(glm::vec3(0));
        _rewardLabel->GetNode().SetActive(true);
    }
    Engine::Animator* chest =
        tournament && tournament->Pedestal ? &tournament->Pedestal->GetChestByPlace(place) : nullptr;
    if (chest) {
        tournament->Pedestal->SetWinnerPlace(place);
        _opening.InsertCallback(kShakeAt, [chest] { chest->SetTrigger("Shake"); });
        _opening.InsertCallback(kOpenAt, [chest] { chest->SetTrigger("Open"); });
    }
    if (_rewardLabel)
        _opening.Insert(
            kRewardAt,
            tweens.LocalScale(_rewardLabel->GetNode(), glm::vec3(kRewardScale), kRewardScaleSeconds)
                .SetEase(Engine::Ease::OutBack));
    // The callback holds a weak handle and checks it, as it may fire after the popup is gone.
    Engine::Ref<UITournamentEventCompletedPopupView> self(this);
    _opening.InsertCallback(kRewardAt, [self] {
        if (!self) return;
        if (self->_earnedMoneyText) {
            self->_earnedMoneyText->SetText("+0");
            RouletteTextFilling(*self->_earnedMoneyText, 0, static_cast<float>(self->_earnedMoneyValue),
                                kCountSeconds, kCountDelay, nullptr, "+{0}");
        }
        // Shown as the reward appears, not after the count, and even without a money text, so the
        // player always gets a way out of the opening.
        SetActive(self->_continueButton.Get(), true);
    });
    _opening.SetTarget(this);
}

void UITournamentEventCompletedPopupView::ClickContinueButtonHandler() {
    // One click starts one flight and one leave timer; Open releases the lock.
    if (_lockContinueButton) return;
    _lockContinueButton = true;
    SetActive(_continueButton.Get(), false);
    // The flight is decoration: without its widgets it is skipped and the timer below still
    // leaves.
    if (_moneyFX && _moneyLabel && _earnedMoneyText && _earnedMoneyText->Rect())
        _moneyFX->Move(Tools::CanvasExt::WidgetWorldPosition(*_earnedMoneyText->Rect()),
                       _moneyLabel->MoneyIconPosition(), kFlightCoins, kFlightSeconds);
    _leave = GetWorld().Timers().Register(kLeaveSeconds,
                                          [this] {
                                              if (_moneyLabel) _moneyLabel->SetCoinsInFlight(0);
                                              // Set before the reload, so the scene that comes up
                                              // already finds the default sequence chosen.
                                              Core::GameManager::Sequence = Core::LevelSequenceName::Default;
                                              _gameManager->SaveDataToStore();
                                              UIManager::ReloadGameplayScene(GetWorld());
                                          },
                                          {false, Engine::TimeKind::Game, this, nullptr});
}

}  // namespace Halvex::FrameworkUI::HyperCasual
