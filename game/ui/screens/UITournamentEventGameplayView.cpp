/*
 * Runs the display shown during a tournament stage. Construct stores the services and has to come
 * before OnEnable, which returns at once without them. OnEnable fills the labels, starts a
 * repeating timer and subscribes to the current level's step changes. From then on the timer
 * drives Tick, which advances the stored play time and redraws the clock, and a step change drives
 * UpdateCounter. OnDisable ends both.
 */
#include "game/ui/screens/UITournamentEventGameplayView.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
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
// Tick adds a fixed 1 to the stored time at each firing, so another period here would make the
// clock run fast or slow.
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
    field("_stepsLabel", self._steps.Label);
    field("_stepsTextValue", self._steps.Value);
    field.Optional("_stepsBorder", self._steps.Border);
    field.Optional("_stepsTitle", self._steps.Title);
    field("_backButton", self._backButton);
    field("_enoughMovesColor", self._steps.EnoughMovesColor);
    field("_notEnoughMovesColor", self._steps.NotEnoughMovesColor);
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
    // The flag keeps the scale taken first: a repeated Construct does not take it again from a
    // label that may be in the middle of a pulse.
    if (_steps.Label && !_scaleTaken) {
        _steps.TakeDefaultScale();
        _scaleTaken = true;
    }
}

void UITournamentEventGameplayView::OnEnable() {
    if (!_gameManager) return;
    if (_levelTitle) _levelTitle->SetText(LevelTitle::Stage(_levelIndex->GetValue()));
    SetActive(_defaultTimeLabel.Get(), false);
    SetActive(_newTimeLabel.Get(), true);
    if (_newTimeLabel) _newTimeLabel->UpdateTime();
    // Cancelling before registering keeps a single clock timer; two at once would add 2 to the
    // play time each second.
    _tournamentTimer.Cancel();
    _tournamentTimer = GetWorld().Timers().Register(kClockTick, [this] { Tick(); },
                                                    {true, Engine::TimeKind::Real, this, nullptr});
    SetActive(_backButton.Get(), true);

    Core::Level* level = _gameManager->CurrentLevel();
    // A MaxSteps of -1 means no limit. A missing level or missing settings is treated the same
    // way, and the moves label is hidden.
    const bool limited = level && level->Settings && level->Settings->MaxSteps != -1;
    SetActive(_steps.Label.Get(), limited);
    if (limited) {
        if (_gameManager->IsRevive()) {
            _steps.ResetLook();
            _steps.PlayReviveCount(GetWorld(), this);
        } else {
            UpdateCounter();
        }
    }
    if (level) _stepsChanged = level->OnStepsChanged.Connect([this](Core::Level*) { UpdateCounter(); });
}

void UITournamentEventGameplayView::OnDisable() {
    _stepsChanged.Reset();
    _tournamentTimer.Cancel();
    // The revive count is stopped before the look is reset, so that it cannot change the label
    // after the reset.
    _steps.StopReviveCount();
    _steps.ResetLook();
}

void UITournamentEventGameplayView::OnStartHiding() {
    _tournamentTimer.Cancel();
    UIBaseView::OnStartHiding();
}

// Counts firings instead of measuring elapsed time: from a stored 60, fifteen firings give 75.
void UITournamentEventGameplayView::Tick() {
    _storer->SetCurrentTime(_storer->CurrentTime() + 1);
    if (_newTimeLabel) _newTimeLabel->UpdateTime();
}

// Reads the steps from the manager's current level at the time of the call. Without a manager or a
// level the counter keeps what it shows.
void UITournamentEventGameplayView::UpdateCounter() {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (current) _steps.Show(GetWorld(), current->Steps());
}

void UITournamentEventGameplayView::ClickBackButtonHandler() {
    Core::Level* level = _gameManager->CurrentLevel();
    Core::Analytics::TrackTournamentLevelFailed(_levelIndex->GetValue(),
                                                level ? level->IndependentStepsCounter() : 0, "giveUp");
    // The sequence goes back to Default before the save and the reload, so both run with the main
    // line selected.
    Core::GameManager::Sequence = Core::LevelSequenceName::Default;
    _gameManager->SaveDataToStore();
    UIManager::ReloadGameplayScene(GetWorld());
}

}  // namespace Halvex::FrameworkUI::HyperCasual
