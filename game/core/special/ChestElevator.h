#pragma once
// ChestElevator: the cabin of chest levels. It carries the key bearer; where it stops at a floor
// that still has closed chests, he runs to them one by one, nearest first: a chest of his key's
// category opens, pays its reward and may hand him another key; a chest of any other category
// kills him. There is no exchange and no move budget. A component on the elevator's node, owned by
// it.

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/board/Elevator.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {

class Character;
class ChestPlayer;
class IEffectPool;

class ChestElevator : public Elevator {
public:
    using ChestEvent = Engine::Event<ChestElevator*>;

    static constexpr double kAfterOpen = 1.0;    // the lid rises and the reward shows
    static constexpr double kAfterNewKey = 1.0;  // the level-up effect plays

    void Inject(Engine::Container& c) override;
    virtual void Construct(GameSettings& gameSettings, const std::vector<Floor*>& floors,
                           GameplayCamera& gameplayCamera, DataStorer& dataStorer,
                           ILockedElevatorPlaceCanvasFactory& lockedElevatorPlaceCanvasFactory,
                           ISoundManager& sound, const std::vector<Character*>& characters);

    void StartGame(Floor* startingFloor) override;
    void MoveTo(Floor* floor) override;
    // Back into the cabin after a wrong chest, at the floor of the last opened chest (the first
    // floor if none); the cabin jumps there without a trip.
    void Revive();
    // The floor of the last opened chest; completed once none of its chests is closed.
    void CheckFloorCompletion(Floor& floor);

    // The floor's occupied places in the order they are visited: nearest to the cabin first (ties
    // keep the floor's place order).
    static std::vector<CharacterPlace*> VisitOrder(const Floor& floor, const glm::vec3& cabinPosition);

    ChestPlayer* Player() const { return _player; }
    Floor* LastCompletedFloor() const { return _lastCompletedFloor; }
    bool IsOpening() const { return _isOpening; }
    bool IsStartPending() const { return _startTimer && !_startTimer.IsDone(); }
    bool AfterRevive() const { return _afterRevive; }

    ChestEvent OnPlayerDie;
    ChestEvent OnFightCompleted;

private:
    void Arrive();
    Engine::Routine OpenChests(std::vector<CharacterPlace*> places);

    ChestPlayer* _player = nullptr;
    IEffectPool* _effects = nullptr;
    Floor* _lastCompletedFloor = nullptr;
    bool _afterRevive = false;
    bool _isOpening = false;
    Engine::TimerHandle _startTimer;
};

}  // namespace Halvex::Core
