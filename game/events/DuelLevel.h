#pragma once
// DuelLevel: the rules of a duel: the player's cabin (element 0 of Elevators) and the opponent's
// (element 1, driven by the AIEnemy on it) sort one shared building. Moves are counted but never
// spent, there is no clock, and when every floor is completed the side credited with more floors
// wins: OnLevelCompleted when the player has more, OnLevelFailed otherwise (a tie is the
// opponent's). A component on the level's root node, owned by it.

#include "engine/core/Event.h"
#include "engine/time/TimerService.h"
#include "game/core/board/Level.h"

namespace Halvex::Core {

class AIEnemy;
class SimpleElevator;
struct ElevatorMoveEventArgs;

class DuelLevel : public Level {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The base start (every cabin from the first floor), then the opponent. The duel's countdown
    // calls it; StartGame(floor) keeps the base behaviour and does not start the opponent.
    void StartGame() override;
    using Level::StartGame;
    // A duel offers no revive; kept for the level interface: 5 moves and 15 s on the counters.
    void Revive() override;
    // A duel has no playtime limit; a clock that does not exist is not paused.
    void PausePlaytimeTimer(bool isPause) override;

    SimpleElevator* PlayerElevator() const { return _playerElevator; }
    SimpleElevator* OpponentElevator() const;
    AIEnemy* Opponent() const { return _aiEnemy; }
    // Floors credited to each side so far (P and A).
    int PlayerSortedFloors() const;
    int OpponentSortedFloors() const;
    bool CheckLevelCompleted() const;

private:
    void OnPlayerMoveStarted(const ElevatorMoveEventArgs& args);
    void OnAnyMoveCompleted();

    SimpleElevator* _playerElevator = nullptr;
    AIEnemy* _aiEnemy = nullptr;
    bool _currentStepCounted = false;
    bool _isFailed = false;
    Engine::TimerHandle _playtimeTimer;
    Engine::Subscription _playerMoveStarted;
    Engine::Subscription _playerMoveCompleted;
    Engine::Subscription _opponentMoveCompleted;
};

}  // namespace Halvex::Core
