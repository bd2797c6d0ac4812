#pragma once
// CabinPlayerElevator: the cabin of the levels where one player's character rides alone (tower
// and chest levels). He walks from the first floor into the cabin at the start; where the cabin
// stops at a floor that is not yet completed, he goes out to its occupants one by one, nearest
// first, in the kind's own visit routine; a revive puts him back into the cabin at the last floor
// where he won. There is no exchange and no move budget. A component on the elevator's node.

#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/board/Elevator.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {

class CabinPlayer;
class Character;

class CabinPlayerElevator : public Elevator {
public:
    void Inject(Engine::Container& c) override;
    virtual void Construct(GameSettings& gameSettings, const std::vector<Floor*>& floors,
                           GameplayCamera& gameplayCamera, DataStorer& dataStorer,
                           ILockedElevatorPlaceCanvasFactory& lockedElevatorPlaceCanvasFactory,
                           ISoundManager& sound, const std::vector<Character*>& characters);

    void StartGame(Floor* startingFloor) override;
    void MoveTo(Floor* floor) override;
    // Back into the cabin after a lost visit, at the last completed floor (the first floor if
    // none); the cabin jumps there without a trip.
    void Revive();
    // Marks the floor as the last one won at; completed once no occupant is left to visit.
    void CheckFloorCompletion(Floor& floor);

    // The floor's occupied places in the order they are visited: nearest to the cabin first (ties
    // keep the floor's place order).
    static std::vector<CharacterPlace*> VisitOrder(const Floor& floor, const glm::vec3& cabinPosition);

    // The player's character, whatever the kind.
    CabinPlayer* Rider() const { return _player; }
    Floor* LastCompletedFloor() const { return _lastCompletedFloor; }
    bool IsStartPending() const { return _startTimer && !_startTimer.IsDone(); }
    // The visit routine of a floor is running.
    bool IsVisiting() const { return _isVisiting; }
    bool AfterRevive() const { return _afterRevive; }

protected:
    // `kind` names the elevator in log lines; `startNeeds` says what its level's content must
    // hold for a start.
    CabinPlayerElevator(std::string_view kind, std::string_view startNeeds)
        : _kind(kind), _startNeeds(startNeeds) {}

    // `character` as this kind's player, or null when it is not one.
    virtual CabinPlayer* AsPlayer(Character* character) const = 0;
    // Whether the occupant still waits for its visit (a living enemy, a closed chest).
    virtual bool IsPending(const Character& occupant) const = 0;
    // The visit of the current floor's `places`, in order; it locks the cabin while it runs.
    virtual Engine::Routine Visit(std::vector<CharacterPlace*> places) = 0;

    // A success haptic, when the player allows them: a floor's visits are all won.
    void PlaySuccessHaptic();

    CabinPlayer* _player = nullptr;
    bool _isVisiting = false;

private:
    void Arrive();

    std::string_view _kind;
    std::string_view _startNeeds;
    Floor* _lastCompletedFloor = nullptr;
    bool _afterRevive = false;
    Engine::TimerHandle _startTimer;
};

}  // namespace Halvex::Core
