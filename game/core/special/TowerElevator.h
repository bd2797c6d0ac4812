#pragma once
// TowerElevator: the cabin of tower levels. It carries the player's fighter; where it stops at a
// floor that still has enemies, he fights them one by one, nearest first: the stronger side wins
// (equal levels go to the player), a won fight adds the enemy's level to his, a lost fight kills
// him. There is no exchange and no move budget. A component on the elevator's node, owned by it.

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/board/Elevator.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {

class ArmedPlayer;
class Character;

class TowerElevator : public Elevator {
public:
    using FightEvent = Engine::Event<TowerElevator*>;

    static constexpr double kEnemyStrikeToDeath = 0.5;  // the enemy's blow lands, then the player falls
    static constexpr double kPlayerStrikeToKill = 0.85;
    static constexpr double kAfterKill = 0.5;

    void Inject(Engine::Container& c) override;
    virtual void Construct(GameSettings& gameSettings, const std::vector<Floor*>& floors,
                           GameplayCamera& gameplayCamera, DataStorer& dataStorer,
                           ILockedElevatorPlaceCanvasFactory& lockedElevatorPlaceCanvasFactory,
                           ISoundManager& sound, const std::vector<Character*>& characters);

    void StartGame(Floor* startingFloor) override;
    void MoveTo(Floor* floor) override;
    // Back into the cabin after a lost fight, at the floor of the last kill (the first floor if
    // none); the cabin jumps there without a trip.
    void Revive();
    // The floor of the last kill; completed once none of its enemies lives.
    void CheckFloorCompletion(Floor& floor);

    // The fight rule: the player wins unless the enemy's level is higher.
    static bool PlayerWins(int playerLevel, int enemyLevel) { return playerLevel >= enemyLevel; }
    // The floor's occupied places in the order they are fought: nearest to the cabin first (ties
    // keep the floor's place order).
    static std::vector<CharacterPlace*> FightOrder(const Floor& floor, const glm::vec3& cabinPosition);

    ArmedPlayer* Player() const { return _player; }
    Floor* LastCompletedFloor() const { return _lastCompletedFloor; }
    bool IsFighting() const { return _isFighting; }
    bool IsStartPending() const { return _startTimer && !_startTimer.IsDone(); }
    bool AfterRevive() const { return _afterRevive; }

    FightEvent OnPlayerDie;
    FightEvent OnFightCompleted;

private:
    void Arrive();
    Engine::Routine Fight(std::vector<CharacterPlace*> places);

    ArmedPlayer* _player = nullptr;
    Floor* _lastCompletedFloor = nullptr;
    bool _afterRevive = false;
    bool _isFighting = false;
    Engine::TimerHandle _startTimer;
};

}  // namespace Halvex::Core
