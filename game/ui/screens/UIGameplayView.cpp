#include "game/ui/screens/UIGameplayView.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

using Core::LevelSequenceName;

namespace {
constexpr double kReviveFxSeconds = 2.9;

void SetActive(Engine::UI::RectTransform* node, bool active) {
    if (node) node->GetNode().SetActive(active);
}
void SetActive(UIButton* button, bool active) {
    if (button) button->GetNode().SetActive(active);
}
}  // namespace

void UIGameplayView::BindFields(UIGameplayView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
    field("_levelLabel", self._levelLabel);
    field("_levelTitle", self._levelTitle);
    field("_skipButton", self._skipButton);
    field("_mainMenuButton", self._mainMenuButton);
    field("_giveUpButton", self._giveUpButton);
    field("_stepsLabel", self._steps.Label);
    field("_stepsTextValue", self._steps.Value);
    field("_stepsBorder", self._steps.Border);
    field("_stepsTitle", self._steps.Title);
    field.Optional("_reviveStepsFX", self._reviveStepsFX);
    field("_enoughMovesColor", self._steps.EnoughMovesColor);
    field("_notEnoughMovesColor", self._steps.NotEnoughMovesColor);
    field.Handler("ClickRestartButtonHandler", self, &UIGameplayView::ClickRestartButtonHandler);
    field.Handler("ClickMainMenuButtonHandler", self, &UIGameplayView::ClickMainMenuButtonHandler);
    field.Handler("ClickSkipButtonHandler", self, &UIGameplayView::ClickSkipButtonHandler);
}

void UIGameplayView::Inject(Engine::Container& c) {
    c.Call(*this, &UIGameplayView::Construct);
}

void UIGameplayView::Construct(Core::GameManager& gameManager, Core::DataStorer& dataStorer,
                               Core::IAdsManager& ads, Core::ILevelIndex& levelIndex,
                               Core::RaceEventStorer& raceEventStorer) {
    _gameManager = &gameManager;
    _dataStorer = &dataStorer;
    _ads = &ads;
    _levelIndex = &levelIndex;
    _raceEventStorer = &raceEventStorer;
    _steps.TakeDefaultScale();
}

void UIGameplayView::OnEnable() {
    if (!_gameManager) return;
    const int32_t level = _dataStorer->CurrentBasicLevel();
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Default:
            if (_levelTitle) _levelTitle->SetText(LevelTitle::Level(_levelIndex->GetValue()));
            SetActive(_skipButton.Get(), level > 1 && level != 4);
            SetActive(_mainMenuButton.Get(), true);
            break;
        case LevelSequenceName::Bonus:
            if (_levelTitle) _levelTitle->SetText(LevelTitle::Extra);
            SetActive(_skipButton.Get(), false);
            SetActive(_mainMenuButton.Get(), true);
            SetActive(_giveUpButton.Get(), true);
            break;
        default:
            if (_levelTitle) _levelTitle->SetText("");
            break;
    }
    Core::Level* current = _gameManager->CurrentLevel();
    const bool limited = current && current->Settings && current->Settings->MaxSteps != -1;
    SetActive(_levelLabel.Get(), !limited);
    SetActive(_steps.Label.Get(), limited);
    if (limited) {
        if (_gameManager->IsRevive())
            PlayReviveCount();
        else
            UpdateCounter();
    }
    if (current) {
        _subscribedLevel = current;
        _stepsChanged = current->OnStepsChanged.Connect([this](Core::Level*) { UpdateCounter(); });
    }
}

void UIGameplayView::OnDisable() {
    _stepsChanged.Reset();
    _subscribedLevel = nullptr;
}

void UIGameplayView::UpdateCounter() {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (current) _steps.Show(GetWorld(), current->Steps());
}

void UIGameplayView::PlayReviveCount() {
    _steps.ResetLook();
    if (_reviveStepsFX) {
        _reviveStepsFX->GetNode().SetActive(true);
        _reviveStepsFX->Play();
    }
    _steps.PlayReviveCount(GetWorld(), this);
    _reviveFxStop.Cancel();
    Engine::Ref<Engine::ParticleSystem> fx = _reviveStepsFX;
    _reviveFxStop = GetWorld().Timers().Register(kReviveFxSeconds,
                                                 [fx] {
                                                     if (!fx) return;
                                                     fx->Stop();
                                                     fx->GetNode().SetActive(false);
                                                 },
                                                 {false, Engine::TimeKind::Game, this, nullptr});
}

void UIGameplayView::TrackRestart() {
    const int32_t level = _dataStorer->CurrentBasicLevel();
    Core::Level* current = _gameManager->CurrentLevel();
    if (Core::GameManager::Sequence == LevelSequenceName::Bonus)
        Core::Analytics::TrackOptionalLevelFailed(_dataStorer->CurrentBonusLevel(), level);
    else if (Core::GameManager::Sequence == LevelSequenceName::Default)
        Core::Analytics::TrackLevelFailed(level, current ? current->IndependentStepsCounter() : 0, "restart");
}

void UIGameplayView::ClickRestartButtonHandler() {
    TrackRestart();
    UIManager::ReloadGameplayScene(GetWorld());
}

void UIGameplayView::ClickMainMenuButtonHandler() {
    // Leaving a bonus level abandons it: the main line is shown again.
    if (Core::GameManager::Sequence == LevelSequenceName::Bonus)
        Core::GameManager::Sequence = LevelSequenceName::Default;
    TrackRestart();
    UIManager::ReloadGameplayScene(GetWorld());
}

void UIGameplayView::ClickSkipButtonHandler() {
    Engine::Ref<UIGameplayView> self(this);
    _ads->ShowRewarded("SkipLevel", [self](bool watched) {
        if (!watched || !self) return;
        UIGameplayView& view = *self;
        int32_t level = view._dataStorer->CurrentBasicLevel();
        if (view._raceEventStorer->IsActive()) view._raceEventStorer->LevelFinish(level);
        view._dataStorer->SetCurrentBasicLevel(++level);
        Core::Level* current = view._gameManager->CurrentLevel();
        Core::Analytics::TrackLevelFailed(level, current ? current->IndependentStepsCounter() : 0, "skip");
        UIManager::ReloadGameplayScene(view.GetWorld());
    });
}

}  // namespace Halvex::FrameworkUI::HyperCasual
