/*
 * Referees a match between two cabins that share one set of floors. OnEnable finds both cabins and
 * listens to them: starts of the player's moves feed a counter, and a completed move of either
 * cabin leads to a check of the floors. Once all are done, the scores kept by the cabins decide
 * which event is raised. OnDisable drops the listeners, whose callbacks hold this object.
 */
#include "game/events/DuelLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/core/board/Floor.h"
#include "game/core/board/SimpleElevator.h"
#include "game/events/AIEnemy.h"

namespace Halvex::Core {

void DuelLevel::OnEnable() {
    _playerElevator = Elevators.empty() ? nullptr : dynamic_cast<SimpleElevator*>(Elevators[0]);
    _aiEnemy = GetNode().GetComponentInChildren<AIEnemy>(true);
    if (!_playerElevator) return;
    _playerMoveStarted = _playerElevator->OnMoveStarted.Connect(
        [this](Elevator*, const ElevatorMoveEventArgs& args) { OnPlayerMoveStarted(args); });
    _playerMoveCompleted = _playerElevator->OnMoveCompleted.Connect(
        [this](Elevator*, const ElevatorMoveEventArgs&) { OnAnyMoveCompleted(); });
    // The opponent's cabin is set in AIEnemy::Construct, so injection has to run before this point
    // for its moves to be heard.
    if (SimpleElevator* opponent = OpponentElevator())
        _opponentMoveCompleted = opponent->OnMoveCompleted.Connect(
            [this](Elevator*, const ElevatorMoveEventArgs&) { OnAnyMoveCompleted(); });
}

void DuelLevel::OnDisable() {
    _playerMoveStarted.Reset();
    _playerMoveCompleted.Reset();
    _opponentMoveCompleted.Reset();
}

SimpleElevator* DuelLevel::OpponentElevator() const {
    return _aiEnemy ? _aiEnemy->Elevator() : nullptr;
}

int DuelLevel::PlayerSortedFloors() const {
    return _playerElevator ? _playerElevator->SortedFloors() : 0;
}

int DuelLevel::OpponentSortedFloors() const {
    const SimpleElevator* opponent = OpponentElevator();
    return opponent ? opponent->SortedFloors() : 0;
}

void DuelLevel::StartGame() {
    Level::StartGame();
    if (!isStarted) return;  // the base refused to start
    if (_aiEnemy)
        _aiEnemy->StartGame();
    else
        Engine::Log::Error(
            "DuelLevel::StartGame: the level has no AIEnemy; mark the opponent's cabin \"ai\" in the "
            "template");
}

void DuelLevel::Revive() {
    SetSteps(5);
    SetPlaytime(15);
    _isFailed = false;
}

void DuelLevel::PausePlaytimeTimer(bool isPause) {
    if (!_playtimeTimer) return;
    if (isPause)
        _playtimeTimer.Pause();
    else
        _playtimeTimer.Resume();
}

// True for a level with no floors, as there is none to refuse it.
bool DuelLevel::CheckLevelCompleted() const {
    for (const Floor* f : Floors)
        if (!f->IsCompleted()) return false;
    return true;
}

// Moves are counted for the statistics only: Steps stays at MaxSteps, so a duel is never lost by
// running out of moves.
void DuelLevel::OnPlayerMoveStarted(const ElevatorMoveEventArgs& args) {
    // After one counted start, further starts are ignored until a completed move of either cabin
    // clears the flag; a move whose source and target are the same floor is not counted.
    if (CheckLevelCompleted() || _currentStepCounted || args.Source == args.Target) return;
    SetIndependentStepsCounter(IndependentStepsCounter() + 1);
    _currentStepCounted = true;
}

// Either cabin may finish the last floor; the verdict is given once. Both cabins halt with it, so
// neither side plays on after the match.
void DuelLevel::OnAnyMoveCompleted() {
    if (CheckLevelCompleted() && !isCompleted) {
        // Set before anything is raised, so a later completion by the other cabin cannot give a
        // second verdict.
        isCompleted = true;
        const int player = PlayerSortedFloors();
        const int opponent = OpponentSortedFloors();
        if (_aiEnemy) _aiEnemy->Stop();
        for (Elevator* e : Elevators)
            if (auto* cabin = dynamic_cast<SimpleElevator*>(e)) cabin->SetHalted(true);
        // The comparison is strict: of 6 floors, 4 to 2 is a win, while 3 to 3 goes to the failed
        // event.
        if (player > opponent)
            OnLevelCompleted.Raise(this);
        else
            InvokeOnLevelFailedEvent();
    }
    _currentStepCounted = false;
}

}  // namespace Halvex::Core
