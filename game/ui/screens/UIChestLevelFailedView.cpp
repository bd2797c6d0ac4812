/*
 * Runs the failed screen of a chest level from its opening to the scene reload. OnEnable reports
 * the failure, reads the coins gathered and starts the count-up. From there either the collect
 * button leads through an interstitial to Collect, which updates the records, starts the coin
 * flight and sets a timer that saves and reloads, or the rewarded button leads to a revival. The
 * _collecting flag keeps the two paths apart: once collecting has begun, no revival follows.
 */
#include "game/ui/screens/UIChestLevelFailedView.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/RouletteTextFilling.h"
#include "game/ui/effects/UIMoneyFX.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/AdNotice.h"
#include "game/ui/screens/LevelPayout.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIMoneyLabel.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
constexpr float kCountDelay = 0.6f;
constexpr float kCountSeconds = 1.0f;
constexpr int kFlightCoins = 10;
constexpr float kFlightSeconds = 1.0f;
// Longer than the 1.0 second flight by 0.2, so the flight time is over before the counter is
// released and the scene reloaded.
constexpr double kCollectSeconds = 1.2;
}  // namespace

void UIChestLevelFailedView::BindFields(UIChestLevelFailedView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_levelTitle", self._levelTitle);
    field("_getCoinsButton", self._getCoinsButton);
    field.Optional("_rewardedButton", self._rewardedButton);
    field("_getCoinsTextValue", self._getCoinsTextValue);
    field("_moneyLabel", self._moneyLabel);
    field("_earnedMoneyText", self._earnedMoneyText);
    field("_moneyFX", self._moneyFX);
    field.Optional("_adNoticeText", self._adNoticeText);
    field.Handler("ClickGetCoinsButtonHandler", self, &UIChestLevelFailedView::ClickGetCoinsButtonHandler);
    field.Handler("ClickAdditionMovementsByRvButtonHandler", self,
                  &UIChestLevelFailedView::ClickAdditionMovementsByRvButtonHandler);
}

void UIChestLevelFailedView::Inject(Engine::Container& c) {
    c.Call(*this, &UIChestLevelFailedView::Construct);
}

void UIChestLevelFailedView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                       Core::IAdsManager& ads, Core::ILevelIndex& levelIndex) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
    _levelIndex = &levelIndex;
}

void UIChestLevelFailedView::Initialize(UIBaseCanvas& canvas) {
    UIPanelView::Initialize(canvas);
    _uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
}

void UIChestLevelFailedView::OnEnable() {
    // Enabled before injection, the view has no services to read and leaves its texts alone.
    if (!_dataStorer) return;
    // Cleared on each opening, or a view shown again would ignore both buttons.
    _collecting = false;
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
    Core::Level* level = _gameManager->CurrentLevel();
    if (_levelTitle) _levelTitle->SetText(LevelTitle::Level(_levelIndex->GetValue()) + " FAILED!");
    Core::Analytics::TrackLevelFailed(_dataStorer->CurrentBasicLevel(),
                                      level ? level->IndependentStepsCounter() : 0, "retry");
    // Without a current level the view still opens, with 0 coins to collect.
    _earnedMoney = level ? LevelPayout::CollectedCoins(*level) : 0;
    if (_earnedMoneyText) {
        _earnedMoneyText->SetText("+0");
        // With 25 coins the text stands at "+0" for 0.6 seconds, then counts to "+25" over 1
        // second.
        RouletteTextFilling(*_earnedMoneyText, 0, static_cast<float>(_earnedMoney), kCountSeconds,
                            kCountDelay, nullptr, "+{0}");
    }
    if (_getCoinsTextValue) _getCoinsTextValue->SetText(fmt::format("{}", _earnedMoney));
}

void UIChestLevelFailedView::OnDisable() {
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
    // If the view closes during the flight, the label must not go on holding coins back.
    if (_moneyLabel) _moneyLabel->SetCoinsInFlight(0);
}

void UIChestLevelFailedView::ClickGetCoinsButtonHandler() {
    if (_collecting) return;
    // Set before the interstitial is requested, so a second press while it is open cannot pay the
    // coins twice.
    _collecting = true;
    Engine::Ref<UIChestLevelFailedView> self(this);
    // The callback carries no result: collecting goes ahead whenever the interstitial reports
    // back, provided the view still exists.
    _ads->ShowInterstitial(CollectPlacement, [self] {
        if (self) self->Collect();
    });
}

void UIChestLevelFailedView::Collect() {
    // The chest level is passed even though it failed. The index and the coins are the player's
    // from here; the counter shows the coins when they land.
    _levelIndex->SetValue(_levelIndex->GetValue() + 1);
    // With 100 coins held and 25 earned the record is 125 at once, while the label is told that 25
    // are still in flight until the timer below releases them.
    _dataStorer->SetMoney(_dataStorer->Money() + _earnedMoney);
    if (_moneyLabel) _moneyLabel->SetCoinsInFlight(_earnedMoney);
    if (_getCoinsButton) _getCoinsButton->GetNode().SetActive(false);
    if (_rewardedButton) _rewardedButton->GetNode().SetActive(false);
    // The flight is only for show: if a piece of it is missing, the records are still updated and
    // the reload still comes.
    if (_moneyFX && _moneyLabel && _earnedMoneyText && _earnedMoneyText->Rect())
        _moneyFX->Move(Tools::CanvasExt::WidgetWorldPosition(*_earnedMoneyText->Rect()),
                       _moneyLabel->MoneyIconPosition(), kFlightCoins, kFlightSeconds);
    // Waits out the coin flight on game time. The order inside matters: the records changed above
    // are saved before the reload replaces the scene.
    _reload = GetWorld().Timers().Register(kCollectSeconds,
                                           [this] {
                                               if (_moneyLabel) _moneyLabel->SetCoinsInFlight(0);
                                               _gameManager->SaveDataToStore();
                                               UIManager::ReloadGameplayScene(GetWorld());
                                           },
                                           {false, Engine::TimeKind::Game, this, nullptr});
}

void UIChestLevelFailedView::ClickAdditionMovementsByRvButtonHandler() {
    if (_collecting) return;
    // Taken before the request, so the notice can tell an advertisement that was not available
    // from one that was not watched to the end.
    const bool available = _ads->RewardedAvailable();
    Engine::Ref<UIChestLevelFailedView> self(this);
    // The player may press collect while this advertisement is pending, so _collecting is tested
    // again on return; reviving then would restart a level already counted as passed.
    _ads->ShowRewarded(RevivePlacement, [self, available](bool watched) {
        if (!self) return;
        if (!watched)
            AdNotice::Show(self->_adNoticeText.Get(), AdNotice::MessageFor(available), self->_noticeHide,
                           *self);
        else if (!self->_collecting)
            self->_gameManager->Revive();
    });
}

}  // namespace Halvex::FrameworkUI::HyperCasual
