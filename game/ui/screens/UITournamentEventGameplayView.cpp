/*
 * Runs the move counter and the tournament clock while the view is enabled. OnEnable draws the
 * title and clock, starts a real-time timer that calls Tick, and subscribes to the current level's
 * step changes, each of which leads to UpdateCounter. The pulse tween and the revive sequence both
 * write the step label's scale, so one is stopped before the other starts, and both build on the
 * default scale stored in Construct. OnDisable undoes what OnEnable set up.
 */
#include "game/ui/screens/UITournamentEventGameplayView.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UITournamentTimeLabel.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// Pops are added to the default scale on each axis: a label at 1 grows to 1.5 after a revive and
// to 1.1 in the warning pulse.
const glm::vec3 kRevivePop{0.5f};
const glm::vec3 kWarningPop{0.1f};
constexpr float kPopSeconds = 0.3f;
constexpr float kCountAt = 0.3f;
constexpr float kCountSeconds = 1.0f;
// Equals kCountAt + kCountSeconds (0.3 + 1.0), so the label shrinks just as the count ends; change
// the three together.
constexpr float kPopBackAt = 1.3f;
constexpr double kClockTick = 1;  // seconds of real time per second on the clock

template <class T>
void SetActive(T* widget, bool active) {
    if (widget) widget->GetNode().SetActive(active);
}
}  // namespace

void UITournamentEventGameplayView::BindFields(UITournamentEventGameplayView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
    field("_levelTitle", self._levelTitle);
    field.Optional("_defaultTimeLabel", self._defaultTimeLabel);
    field("_newTimeLabel", self._newTimeLabel);
    field("_stepsLabel", self._stepsLabel);
    field("_stepsTextValue", self._stepsTextValue);
    field.Optional("_stepsBorder", self._stepsBorder);
    field.Optional("_stepsTitle", self._stepsTitle);
    field("_backButton", self._backButton);
    field("_enoughMovesColor", self._enoughMovesColor);
    field("_notEnoughMovesColor", self._notEnoughMovesColor);
    field.Handler("ClickBackButtonHandler", self, &UITournamentEventGameplayView::ClickBackButtonHandler);
}

void UITournamentEventGameplayView::Inject(Engine::Container& c) {
    c.Call(*this, &UITournamentEventGameplayView::Construct);
}

void UITournamentEventGameplayView::Construct(Core::GameManager& gameManager, Core::ILevelIndex& levelIndex,
                                              Core::TournamentEventStorer& storer) {
    _gameManager = &gameManager;
    _levelIndex = &levelIndex;
    _storer = &storer;
    // The scale is read once only; a second Construct during a pulse would otherwise store an
    // enlarged scale as the default.
    if (_stepsLabel && !_scaleTaken) {
        _stepsLabelDefaultScale = _stepsLabel->GetNode().LocalScale();
        _scaleTaken = true;
    }
}

void UITournamentEventGameplayView::OnEnable() {
    // Without Construct there is no level or storer to read, so the view stays as it is.
    if (!_gameManager) return;
    if (_levelTitle) _levelTitle->SetText(LevelTitle::Stage(_levelIndex->GetValue()));
    SetActive(_defaultTimeLabel.Get(), false);
    SetActive(_newTimeLabel.Get(), true);
    if (_newTimeLabel) _newTimeLabel->UpdateTime();
    _tournamentTimer.Cancel();
    _tournamentTimer = GetWorld().Timers().Register(kClockTick, [this] { Tick(); },
                                                    {true, Engine::TimeKind::Real, this, nullptr});
    SetActive(_backButton.Get(), true);

    Core::Level* level = _gameManager->CurrentLevel();
    // A MaxSteps of -1 means the stage has no move limit, and the counter is hidden.
    const bool limited = level && level->Settings && level->Settings->MaxSteps != -1;
    SetActive(_stepsLabel.Get(), limited);
    if (limited) {
        if (_gameManager->IsRevive())
            PlayReviveCount();
        else
            UpdateCounter();
    }
    // The callback captures this, so the subscription is kept in _stepsChanged and dropped in
    // OnDisable.
    if (level) _stepsChanged = level->OnStepsChanged.Connect([this](Core::Level*) { UpdateCounter(); });
}

// The revive sequence is killed before ResetCounterLook, since a running one could write its own
// scale over the restored default.
void UITournamentEventGameplayView::OnDisable() {
    _stepsChanged.Reset();
    _tournamentTimer.Cancel();
    _reviveSequence.Kill();
    ResetCounterLook();
}

void UITournamentEventGameplayView::OnStartHiding() {
    _tournamentTimer.Cancel();
    UIBaseView::OnStartHiding();
}

void UITournamentEventGameplayView::Tick() {
    // The step of 1 matches kClockTick; a different tick length needs the same change here or the
    // clock drifts from real time.
    _storer->SetCurrentTime(_storer->CurrentTime() + 1);
    if (_newTimeLabel) _newTimeLabel->UpdateTime();
}

void UITournamentEventGameplayView::UpdateCounter() {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (!current) return;
    const int steps = current->Steps();
    if (_stepsTextValue) _stepsTextValue->SetText(fmt::format("{}", steps));
    // With kWarningSteps at 2, 3 moves left still look normal, while 2, 1 and 0 show the warning.
    if (steps > kWarningSteps) {
        ResetCounterLook();
        return;
    }
    SetCounterColor(_notEnoughMovesColor);
    // Further step changes inside the warning range leave a running pulse alone, so it doesn't
    // restart on each move.
    if (!_stepsLabelTweener.IsActive() && _stepsLabel)
        _stepsLabelTweener =
            GetWorld()
                .Tweens()
                .LocalScale(_stepsLabel->GetNode(), _stepsLabelDefaultScale + kWarningPop, kPopSeconds)
                .SetLoops(-1, Engine::LoopType::Yoyo);
}

void UITournamentEventGameplayView::ResetCounterLook() {
    SetCounterColor(_enoughMovesColor);
    // The pulse is killed before the scale is set back, or its next update would overwrite the
    // default.
    if (_stepsLabelTweener.IsActive()) _stepsLabelTweener.Kill();
    _stepsLabelTweener = {};
    if (_stepsLabel) _stepsLabel->GetNode().SetLocalScale(_stepsLabelDefaultScale);
}

void UITournamentEventGameplayView::SetCounterColor(const glm::vec4& color) {
    if (_stepsTextValue) _stepsTextValue->SetColor(color);
    if (_stepsTitle) _stepsTitle->SetColor(color);
    if (_stepsBorder) _stepsBorder->SetColor(color);
}

// Timeline: the label grows from 0 to 0.3 s, the number counts from 0.3 to 1.3 s, and the label
// shrinks from 1.3 to 1.6 s. The count ends at kReviveSteps, not at a value read from the level.
void UITournamentEventGameplayView::PlayReviveCount() {
    ResetCounterLook();
    auto& tweens = GetWorld().Tweens();
    _reviveSequence.Kill();
    _reviveSequence = tweens.Sequence();
    if (_stepsLabel) {
        Engine::Node& label = _stepsLabel->GetNode();
        _reviveSequence.Insert(0,
                               tweens.LocalScale(label, _stepsLabelDefaultScale + kRevivePop, kPopSeconds));
        _reviveSequence.Insert(kPopBackAt, tweens.LocalScale(label, _stepsLabelDefaultScale, kPopSeconds));
    }
    // The lambda holds its own copy of the handle and tests it on each update, so a text that is
    // gone is skipped.
    Engine::Ref<Engine::UI::Text> value = _stepsTextValue;
    _reviveSequence.Insert(kCountAt,
                           tweens.Float(0, static_cast<float>(kReviveSteps), kCountSeconds, [value](float v) {
                               // The cast drops the fraction: 2.9 shows as 2, and 5 appears only
                               // when the tween reaches its end.
                               if (value) value->SetText(fmt::format("{}", static_cast<int>(v)));
                           }));
    _reviveSequence.SetTarget(this);
}

// The failure is reported first, while the current level can still give its step count. Sequence
// is static and so outlasts the reload; it is set before saving and reloading so that both happen
// with the main line selected.
void UITournamentEventGameplayView::ClickBackButtonHandler() {
    Core::Level* level = _gameManager->CurrentLevel();
    Core::Analytics::TrackTournamentLevelFailed(_levelIndex->GetValue(),
                                                level ? level->IndependentStepsCounter() : 0, "giveUp");
    Core::GameManager::Sequence = Core::LevelSequenceName::Default;
    _gameManager->SaveDataToStore();
    UIManager::ReloadGameplayScene(GetWorld());
}

}  // namespace Halvex::FrameworkUI::HyperCasual
