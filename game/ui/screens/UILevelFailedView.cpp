/*
 * Reports a failed level when the view is enabled and then turns button presses into a restart or
 * a revive. OnEnable() resets the state, sends the analytics event and sets the title, all by the
 * active sequence. The restart and the rewarded revive finish in advertisement callbacks, which
 * hold a weak handle to the view, while the coin revive finishes at once. The _restarting flag
 * links these paths: once a restart is under way, a late reward no longer revives the level.
 */
#include "game/ui/screens/UILevelFailedView.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/AdNotice.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

using Core::LevelSequenceName;

void UILevelFailedView::BindFields(UILevelFailedView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("levelTitle", self.levelTitle);
    field("_restartButton", self._restartButton);
    // The next three may be missing from the asset, which is how one class serves both the plain
    // view and the one with extra-move offers.
    field.Optional("_coinsButton", self._coinsButton);
    field.Optional("_rewardedButton", self._rewardedButton);
    field.Optional("_adNoticeText", self._adNoticeText);
    field.Handler("ClickRestartButtonHandler", self, &UILevelFailedView::ClickRestartButtonHandler);
    field.Handler("ClickAdditionMovementsByCoinsButtonHandler", self,
                  &UILevelFailedView::ClickAdditionMovementsByCoinsButtonHandler);
    field.Handler("ClickAdditionMovementsByRvButtonHandler", self,
                  &UILevelFailedView::ClickAdditionMovementsByRvButtonHandler);
}

void UILevelFailedView::Inject(Engine::Container& c) {
    c.Call(*this, &UILevelFailedView::Construct);
}

void UILevelFailedView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                  Core::IAdsManager& ads, Core::ILevelIndex& levelIndex) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
    _levelIndex = &levelIndex;
}

void UILevelFailedView::Initialize(UIBaseCanvas& canvas) {
    UIPanelView::Initialize(canvas);
    _uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
}

void UILevelFailedView::OnEnable() {
    // Enabled before injection, the view has no services to read from and leaves everything as it
    // is.
    if (!_dataStorer) return;
    // Cleared on each enable, so a view that is shown again accepts a new restart.
    _restarting = false;
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
    const int v = _levelIndex->GetValue();
    const int basicLevel = _dataStorer->CurrentBasicLevel();
    Core::Level* level = _gameManager->CurrentLevel();
    // Without a current level the events report 0 steps.
    const int steps = level ? level->IndependentStepsCounter() : 0;
    std::string title;
    // Each enable sends its event anew, so switching the view off and on again for the same
    // failure counts twice. The PvP case sends nothing and leaves the title empty.
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Tournament:
            title = LevelTitle::Stage(v);
            Core::Analytics::TrackTournamentLevelFailed(v, steps, "restart");
            break;
        case LevelSequenceName::Bonus:
            Core::Analytics::TrackOptionalLevelFailed(_dataStorer->CurrentBonusLevel(), basicLevel);
            title = LevelTitle::Extra;
            break;
        case LevelSequenceName::Default:
            title = LevelTitle::Level(v) + " FAILED!";
            Core::Analytics::TrackLevelFailed(basicLevel, steps, "retry");
            break;
        case LevelSequenceName::PvP:
            break;
    }
    if (levelTitle) levelTitle->SetText(title);
}

void UILevelFailedView::OnDisable() {
    // Takes the notice down along with its pending hide timer, so neither carries over to the next
    // time the view is enabled.
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
}

void UILevelFailedView::ShowAdNotice(const char* message) {
    AdNotice::Show(_adNoticeText.Get(), message, _noticeHide, *this);
}

void UILevelFailedView::ClickRestartButtonHandler() {
    // One restart: a second press while the interstitial plays asks for nothing more.
    if (_restarting) return;
    _restarting = true;
    // A weak handle, since the view can be destroyed before the advertisement ends; the callback
    // then does nothing.
    Engine::Ref<UILevelFailedView> self(this);
    _ads->ShowInterstitial(RestartPlacement, [self] {
        if (!self) return;
        Core::Level* level = self->_gameManager->CurrentLevel();
        // A failed bonus level goes back to the main line.
        if (level && level->Settings && level->Settings->Type == Core::LevelType::Bonus)
            Core::GameManager::Sequence = LevelSequenceName::Default;
        // The sequence is static and so outlives the scene; it has to be changed before the reload
        // is asked for.
        UIManager::ReloadGameplayScene(self->GetWorld());
    });
}

void UILevelFailedView::ClickAdditionMovementsByCoinsButtonHandler() {
    const int32_t money = _dataStorer->Money();
    // A balance equal to the price is enough: 2000 - 2000 = 0 passes and leaves no coins, while
    // 1999 gives -1 and brings the notice.
    if (money - ExtraMovesPrice < 0) {
        ShowAdNotice(NotEnoughCoins);
        return;
    }
    _dataStorer->SetMoney(money - ExtraMovesPrice);
    _gameManager->Revive();
}

void UILevelFailedView::ClickAdditionMovementsByRvButtonHandler() {
    // Every sequence other than the tournament shares the basic placement.
    const char* placement = Core::GameManager::Sequence == LevelSequenceName::Tournament
                                ? TournamentRevivePlacement
                                : RevivePlacement;
    // Read before the request, so that the notice can tell a missing advertisement from one that
    // was there but gave no reward.
    const bool available = _ads->RewardedAvailable();
    Engine::Ref<UILevelFailedView> self(this);
    _ads->ShowRewarded(placement, [self, available](bool watched) {
        if (self) self->OnReviveAd(watched, available);
    });
}

// The missing reward is handled first, so its notice appears even when a restart is pending; only
// the revive gives way to the restart.
void UILevelFailedView::OnReviveAd(bool watched, bool wasAvailable) {
    if (!watched) {
        ShowAdNotice(AdNotice::MessageFor(wasAvailable));
        return;
    }
    // A restart chosen meanwhile wins: the scene is being rebuilt.
    if (_restarting) return;
    _gameManager->Revive();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
