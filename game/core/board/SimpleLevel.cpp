#include "game/core/board/SimpleLevel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/board/SimpleElevator.h"
#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

void SimpleLevel::OnEnable() {
    _simpleElevator = Elevators.empty() ? nullptr : dynamic_cast<SimpleElevator*>(Elevators[0]);
    if (!_simpleElevator) return;
    _moveStartedSubscription = _simpleElevator->OnMoveStarted.Connect(
        [this](Elevator*, const ElevatorMoveEventArgs& args) { OnMoveStarted(args); });
    _moveCompletedSubscription = _simpleElevator->OnMoveCompleted.Connect(
        [this](Elevator*, const ElevatorMoveEventArgs&) { OnMoveCompleted(); });
}

void SimpleLevel::OnDisable() {
    _moveStartedSubscription.Reset();
    _moveCompletedSubscription.Reset();
}

void SimpleLevel::StartGame() {
    if (StartLevel(Floors.empty() ? nullptr : Floors[0])) StartPlaytimeClock();
}

// The first touch starts a level on the touched floor; a time-limited level is timed that way too.
void SimpleLevel::StartGame(Floor* floor) {
    if (StartLevel(floor)) StartPlaytimeClock();
}

void SimpleLevel::StartPlaytimeClock() {
    if (!Settings || Settings->Duration == -1) return;
    _playtimeTimer.Cancel();
    _playtimeTimer = GetWorld().Timers().Register(1.0,
                                                  [this] {
                                                      SetPlaytime(Playtime() + 1);
                                                      if (Playtime() >= Settings->Duration && !HasEnded())
                                                          Fail();
                                                  },
                                                  {true, Engine::TimeKind::Game, this, nullptr});
}

void SimpleLevel::PausePlaytimeTimer(bool isPause) {
    if (!_playtimeTimer) return;
    if (isPause)
        _playtimeTimer.Pause();
    else
        _playtimeTimer.Resume();
}

// A revived level continues with 5 moves and, when it has a time limit, with its clock running again
// from 15 s, so it can run out of time once more. A won level stays won.
void SimpleLevel::Revive() {
    if (isCompleted) {
        Engine::Log::Warning(
            "SimpleLevel::Revive: the level is already completed; there is nothing to revive");
        return;
    }
    SetSteps(5);
    SetPlaytime(15);
    isFailed = false;
    HaltElevators(false);
    if (Settings && Settings->Duration != -1) StartPlaytimeClock();
}

// Either end stops the clock and the cabin, so the level is decided once.
void SimpleLevel::Complete() {
    isCompleted = true;
    _playtimeTimer.Cancel();
    HaltElevators(true);
    OnLevelCompleted.Raise(this);
}

void SimpleLevel::Fail() {
    isFailed = true;
    _playtimeTimer.Cancel();
    HaltElevators(true);
    InvokeOnLevelFailedEvent();
}

void SimpleLevel::HaltElevators(bool halted) {
    for (Elevator* e : Elevators)
        if (auto* cabin = dynamic_cast<SimpleElevator*>(e)) cabin->SetHalted(halted);
}

bool SimpleLevel::CheckLevelCompleted() const {
    for (Floor* f : Floors)
        if (!f->IsCompleted()) return false;
    return true;
}

void SimpleLevel::OnMoveStarted(const ElevatorMoveEventArgs& args) {
    if (HasEnded() || CheckLevelCompleted() || _currentStepCounted || args.Source == args.Target) return;
    SetSteps(Steps() - 1);
    _currentStepCounted = true;
    SetIndependentStepsCounter(IndependentStepsCounter() + 1);
}

void SimpleLevel::OnMoveCompleted() {
    _currentStepCounted = false;
    // A trip under way when the time ran out still settles, but the level has already been decided.
    if (HasEnded()) return;
    if (CheckLevelCompleted())
        Complete();
    else if (Settings && Settings->MaxSteps != -1 && Steps() <= 0)
        Fail();
}

}  // namespace Halvex::Core
