/*
 * Runs the end of a level as a chain of steps. Enabling the view draws the payout, records it
 * together with the advanced level index and starts the count-up. One of two claims then takes the
 * lock and sets the timers that release the coins on the counter and go on. Continue saves and
 * picks the way out by level sequence, and GoOn decides between the next level and a scene reload.
 * The lock, the viewed flag and the timer handles keep a payout from being claimed or continued
 * twice.
 */
#include "game/ui/screens/UILevelCompletedView.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/shop/ShopBadge.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/storage/DataStorer.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/RouletteTextFilling.h"
#include "game/ui/effects/UIMoneyFX.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/AdNotice.h"
#include "game/ui/screens/LevelPayout.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIDynamicRewardedPanel.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIMoneyLabel.h"
#include "game/ui/screens/UIRewardedAdButton.h"

namespace Halvex::FrameworkUI::HyperCasual {

using Core::LevelSequenceName;

namespace {
constexpr float kCountDelay = 0.6f;
constexpr float kCountSeconds = 1.0f;
constexpr int kFlightCoins = 10;
constexpr float kFlightSeconds = 1.0f;
constexpr double kPlainClaimSeconds = 1.2;      // the coins land, then the screen goes on
// After a watched advertisement the total counts up for 1.0 s and the coins then fly for 1.0 s, so
// they arrive at about 2.0 s, just ahead of this mark. Changing either duration means moving this
// one as well.
constexpr double kMultipliedLandSeconds = 2.1;  // after the watched advertisement
constexpr double kMultipliedContinueSeconds = 3.0;

// Accepts null, so a widget missing from the layout is skipped without a test at each call.
template <class T>
void SetActive(T* widget, bool active) {
    if (widget) widget->GetNode().SetActive(active);
}
}  // namespace

void UILevelCompletedView::BindFields(UILevelCompletedView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_levelTitle", self._levelTitle);
    field("_starImages", self._starImages);
    field("_comparasionText", self._comparasionText);
    field("_moneyLabel", self._moneyLabel);
    field("_noThanksButton", self._noThanksButton);
    field("_noThanksButtonText", self._noThanksButtonText);
    field("_continueButton", self._continueButton);
    field("_rewardedAdButton", self._rewardedAdButton);
    field("_earnedMoneyText", self._earnedMoneyText);
    field("_moneyFX", self._moneyFX);
    field("_rewardedAdText", self._rewardedAdText);
    field("_dynamicRewardedPanel", self._dynamicRewardedPanel);
    field.Optional("_adNoticeText", self._adNoticeText);
    field.Handler("ClickRewardedAdButtonHandler", self, &UILevelCompletedView::ClickRewardedAdButtonHandler);
    field.Handler("ClickContinueButtonHandler", self, &UILevelCompletedView::ClickContinueButtonHandler);
}

void UILevelCompletedView::Inject(Engine::Container& c) {
    c.Call(*this, &UILevelCompletedView::Construct);
}

void UILevelCompletedView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                     Core::IAdsManager& ads, Core::ILevelIndex& levelIndex,
                                     Core::ShopStorer& shopStorer, Publisher::PublisherServices& publisher) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
    _levelIndex = &levelIndex;
    _shopStorer = &shopStorer;
    _publisher = &publisher;
}

void UILevelCompletedView::Initialize(UIBaseCanvas& canvas) {
    UIPanelView::Initialize(canvas);
    // Null when the canvas belongs to another kind of manager; GoOn then falls back to reloading
    // the scene.
    _uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
}

UIDynamicRewardedPanel* UILevelCompletedView::DynamicRewardedPanel() const {
    return _dynamicRewardedPanel.Get();
}

// Open uses the injected pointers unchecked, so an activation before Construct does nothing. Each
// later activation pays and advances the index again, so the node should be enabled once per
// completed level.
void UILevelCompletedView::OnEnable() {
    if (_dataStorer) Open();
}

void UILevelCompletedView::OnDisable() {
    // A screen that has been switched off must not move the game on, so both pending steps are
    // dropped here.
    _land.Cancel();
    _continue.Cancel();
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
    // Coins still flying land at once: the counter never stays behind the records.
    if (_moneyLabel) _moneyLabel->SetCoinsInFlight(0);
}

void UILevelCompletedView::Update() {
    // Refreshed each frame because the multiplier changes as the arrow sweeps: with 30 earned and
    // a multiplier of 3 the text reads 90. Once the arrow is stopped, the text settles with it.
    if (_rewardedAdText && _dynamicRewardedPanel)
        _rewardedAdText->SetText(fmt::format("{}", _earnedMoney * _dynamicRewardedPanel->GetMultiplier()));
}

// The continue button is off in both states. With claimable false no claim button is left on
// screen, which backs up the lock.
void UILevelCompletedView::SetButtons(bool claimable) {
    SetActive(_continueButton.Get(), false);
    SetActive(_rewardedAdButton.Get(), claimable);
    SetActive(_noThanksButton.Get(), claimable);
}

void UILevelCompletedView::Open() {
    // Leftovers of an earlier opening go first, so an old timer cannot land or continue the new
    // payout.
    _land.Cancel();
    _continue.Cancel();
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
    Core::Level* level = _gameManager->CurrentLevel();
    Engine::Random& random = GetWorld().GetRandom();

    // Drawn once and kept: the count-up, the button text, the record and the multiplied total must
    // all start from the same amount.
    _earnedMoney = LevelPayout::Plain(level, random);
    _isRewardedAdViewed = false;
    _lockContinueButton = false;
    if (_earnedMoneyText) {
        // The count-up waits 0.6 s before it starts; this keeps the previous text from showing
        // during the wait.
        _earnedMoneyText->SetText("+0");
        RouletteTextFilling(*_earnedMoneyText, 0, static_cast<float>(_earnedMoney), kCountSeconds,
                            kCountDelay, nullptr, "+{0}");
    }

    for (auto& star : _starImages) SetActive(star.Get(), true);
    if (_comparasionText)
        _comparasionText->SetText(
            fmt::format("You are better than <color=#02EA7BFF>{}%</color> of the players",
                        LevelPayout::BetterThanPercent(random)));
    SetButtons(true);

    // Both indices are read before the advance below, so the title, the analytics and the offer
    // checks refer to the level just finished. With v = 7 they all use 7, and the stored index
    // then becomes 8.
    const int v = _levelIndex->GetValue();
    const int basicLevel = _dataStorer->CurrentBasicLevel();
    const std::string earned = fmt::format("{}", _earnedMoney);
    std::string title;
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Tournament:
            title = LevelTitle::Stage(v);
            if (_noThanksButtonText) _noThanksButtonText->SetText(earned);
            break;
        case LevelSequenceName::Bonus:
            Core::Analytics::TrackOptionalLevelCompleted(_dataStorer->CurrentBonusLevel(), basicLevel);
            if (_noThanksButtonText) _noThanksButtonText->SetText(earned);
            _dataStorer->SetIsShowBonusLevelSuggestion(false);
            title = LevelTitle::Extra;
            break;
        case LevelSequenceName::Default:
            title = LevelTitle::Level(v);
            // A missing level is reported with 0 steps instead of stopping the opening halfway,
            // before the payout is recorded.
            Core::Analytics::TrackLevelCompleted(basicLevel, level ? level->IndependentStepsCounter() : 0,
                                                 "default");
            _dataStorer->SetIsShowBonusLevelSuggestion(LevelPayout::IsBonusOfferDue(v));
            if (_noThanksButtonText) _noThanksButtonText->SetText(earned);
            if (LevelPayout::IsRatingPromptDue(v)) _publisher->RateUs().Popup();
            break;
        // No title and no event here, but the index advance and the payout after the switch still
        // apply.
        case LevelSequenceName::PvP:
            break;
    }
    if (_levelTitle) _levelTitle->SetText(title);

    // The level counts as passed from here, and its plain payout is the player's: both are in the
    // records at once, so a quit keeps them; the counter shows the coins when they land.
    _levelIndex->SetValue(v + 1);
    Pay(_earnedMoney, _earnedMoney);
    if (_dynamicRewardedPanel) _dynamicRewardedPanel->Play();
}

// The second argument is the whole amount to hold back, not an addition. From 200 coins with 30
// earned, the opening calls Pay(30, 30) and the record says 230; a multiplier of 3 then calls
// Pay(60, 90) and it says 290. The counter stays at 200 until Land sets the held-back amount to 0.
void UILevelCompletedView::Pay(int32_t coins, int32_t inFlight) {
    if (coins != 0) _dataStorer->SetMoney(_dataStorer->Money() + coins);
    if (_moneyLabel) _moneyLabel->SetCoinsInFlight(inFlight);
}

void UILevelCompletedView::Land() {
    if (_moneyLabel) _moneyLabel->SetCoinsInFlight(0);
}

void UILevelCompletedView::StartCoinFlight() {
    // The flight is decoration only. If a part is missing it is skipped, and the coins still land,
    // because timers release them and not the flight.
    if (!_moneyFX || !_moneyLabel || !_earnedMoneyText || !_earnedMoneyText->Rect()) return;
    _moneyFX->Move(Tools::CanvasExt::WidgetWorldPosition(*_earnedMoneyText->Rect()),
                   _moneyLabel->MoneyIconPosition(), kFlightCoins, kFlightSeconds);
}

// Pays nothing, since the plain payout was recorded at opening. The lock is taken first, so a
// second tap or a late advertisement result finds the claim already made.
void UILevelCompletedView::ClickContinueButtonHandler() {
    if (_lockContinueButton) return;
    _lockContinueButton = true;
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
    SetButtons(false);
    StartCoinFlight();
    // Landing and going on share one timer, so the counter is settled before the screen can be
    // replaced.
    _land = GetWorld().Timers().Register(kPlainClaimSeconds,
                                         [this] {
                                             Land();
                                             Continue();
                                         },
                                         {false, Engine::TimeKind::Game, this, nullptr});
}

// Does not take the lock: until the advertisement answers, the plain claim stays open, and
// OnExtraMoneyAd settles which came first.
void UILevelCompletedView::ClickRewardedAdButtonHandler() {
    if (_lockContinueButton) return;
    // The arrow freezes where it stands, and with it the multiplier.
    if (_dynamicRewardedPanel) _dynamicRewardedPanel->Stop();
    // Read before the request because availability may differ by the time the answer arrives; it
    // picks the wording of the notice.
    const bool available = _ads->RewardedAvailable();
    // The answer can come after the view is gone, so the callback holds a weak handle and tests it
    // instead of using a bare this.
    Engine::Ref<UILevelCompletedView> self(this);
    _ads->ShowRewarded(ExtraMoneyPlacement, [self, available](bool watched) {
        if (self) self->OnExtraMoneyAd(watched, available);
    });
}

void UILevelCompletedView::OnExtraMoneyAd(bool watched, bool wasAvailable) {
    if (!watched) {
        // No reward: the screen stays as it was, the arrow frozen, both claims still open.
        AdNotice::Show(_adNoticeText.Get(), AdNotice::MessageFor(wasAvailable), _noticeHide, *this);
        return;
    }
    // A plain claim made meanwhile has already paid and is going on.
    if (_lockContinueButton || _isRewardedAdViewed) return;
    // Besides barring a second reward, the flag makes Continue pass over the interstitial, so a
    // player who has just watched one advertisement is not shown another.
    _isRewardedAdViewed = true;
    _lockContinueButton = true;
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
    SetButtons(false);
    // Without a panel the factor is 1, so the total equals the plain payout and the following Pay
    // adds nothing.
    const int32_t total = _earnedMoney * (_dynamicRewardedPanel ? _dynamicRewardedPanel->GetMultiplier() : 1);
    // The plain payout is already in the records: the rest joins it now.
    Pay(total - _earnedMoney, total);
    Engine::Ref<UILevelCompletedView> self(this);
    if (_earnedMoneyText)
        RouletteTextFilling(
            *_earnedMoneyText, 0, static_cast<float>(total), kCountSeconds, 0,
            [self] {
                if (self) self->StartCoinFlight();
            },
            "+{0}");
    auto& timers = GetWorld().Timers();
    _land = timers.Register(kMultipliedLandSeconds, [this] { Land(); },
                            {false, Engine::TimeKind::Game, this, nullptr});
    // A separate, later timer: the player sees the raised counter for 0.9 s before the screen goes
    // on. Its handle is kept so that OnDisable can cancel it.
    _continue = timers.Register(kMultipliedContinueSeconds, [this] { Continue(); },
                                {false, Engine::TimeKind::Game, this, nullptr});
}

void UILevelCompletedView::Continue() {
    // At most one shop invitation per continue; L is already the next level's index.
    Core::ShopBadge::OnLevelContinued(*_shopStorer, *_dataStorer);
    // Saved after the shop step, which is handed both storers, and before any branch that leaves
    // this level.
    _gameManager->SaveDataToStore();
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Tournament:
            if (_uiManager) _uiManager->MoveToNextLevel();
            break;
        case LevelSequenceName::Bonus:
            // Sequence is static and outlives the scene, so it is set back before the reload; the
            // new scene would otherwise still find Bonus.
            Core::GameManager::Sequence = LevelSequenceName::Default;
            UIManager::ReloadGameplayScene(GetWorld());
            break;
        case LevelSequenceName::Default:
            // The index was already advanced at opening: finishing main-line index 1 gives 2 here
            // and goes straight on, while finishing 2 gives 3 and shows the interstitial, unless a
            // rewarded one was watched.
            if (_dataStorer->CurrentBasicLevel() < InterstitialFromLevel || _isRewardedAdViewed) {
                GoOn();
            } else {
                Engine::Ref<UILevelCompletedView> self(this);
                // The callback carries no result, so the game goes on however the interstitial
                // ended, provided the view still exists.
                _ads->ShowInterstitial(ContinuePlacement, [self] {
                    if (self) self->GoOn();
                });
            }
            break;
        case LevelSequenceName::PvP:
            break;
    }
}

void UILevelCompletedView::GoOn() {
    Core::Level* level = _gameManager->CurrentLevel();
    // A level or settings that are missing count as not a tower, which leads to the ordinary move
    // to the next level.
    const bool tower = level && level->Settings && level->Settings->Type == Core::LevelType::Tower;
    if (tower || !_uiManager) {
        if (!_uiManager)
            Engine::Log::Error("UILevelCompletedView: it belongs to no UIManager; the level is reloaded");
        // A tower level is rebuilt with the squad's new strength.
        UIManager::ReloadGameplayScene(GetWorld());
        return;
    }
    _uiManager->MoveToNextLevel();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
