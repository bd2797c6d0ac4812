#pragma once
// SimpleElevator: the elevator of plain levels and of both sides of a duel. On arrival it runs the
// exchange (who leaves the cabin, who boards, who walks where), locks itself until the walkers have
// arrived, completes floors, counts sorted floors and raises its move events.
// A component on the elevator's node, owned by it.

#include <functional>
#include <optional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/board/Category.h"
#include "game/core/board/Elevator.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {

class IAdsManager;
class IEffectPool;
class SimpleCharacter;

class SimpleElevator : public Elevator {
public:
    // Base level numbers at which a floor completion asks for an in-level interstitial.
    static const std::vector<int> InLevelAdLocations;

    void Inject(Engine::Container& c) override;
    virtual void Construct(GameSettings& gameSettings, const std::vector<Floor*>& floors,
                           GameplayCamera& gameplayCamera, DataStorer& dataStorer,
                           ILockedElevatorPlaceCanvasFactory& lockedElevatorPlaceCanvasFactory,
                           ISoundManager& sound, IAdsManager& adsManager, IEffectPool& effects);

    void OnEnable() override;
    void StartGame(Floor* startingFloor) override;
    void MoveTo(Floor* floor) override;

    // A halted cabin starts no trip: taps and a start trip still waiting are refused. The level halts
    // it when it has ended and releases it on a revive.
    void SetHalted(bool halted) { _isHalted = halted; }
    bool IsHalted() const { return _isHalted; }

    int SortedFloors() const { return _sortedFloors; }
    bool IsFirstMovePending() const { return _firstElevatorMoveTimer && !_firstElevatorMoveTimer.IsDone(); }
    bool IsSettling() const { return !_moveTimers.empty(); }

    // The exchange at a floor, decided at once: reassigns places and starts the walks. Returns the
    // length of the longest walk it started, in seconds. Public so tools can run it on a board.
    // A fat character always stands on two neighbouring places of one row (a floor part or the
    // cabin): a swap never moves it onto two places that are not neighbours. When the floor's
    // wrong-category bundle would do so (two wrong singles standing apart, or a cabin pair of
    // places apart meeting a wrong fat character), the floor's free run is taken instead, and
    // with no free run the cabin bundle stays; every other outcome is unchanged.
    float CharactersMoveHandler(Floor& floor);

    MoveEvent OnMoveCompleted;

private:
    // Exchange steps.
    // The cabin's bundles of category `c` (singles, or fat ones whole), into `result`.
    void GetOutGoing(Category c, std::vector<CharacterPlaceBundle>& result);
    void GetOutGoingInPairs(Category c, std::vector<CharacterPlaceBundle>& result);
    void ShiftEveryoneOnElevatorToEdge();
    void ShiftEveryoneOnFloorToEdge(Floor& floor);
    void SwapCharactersInBundles(CharacterPlaceBundle& s, CharacterPlaceBundle& t);
    // The floor bundle that cabin bundle `s` swaps with, or none (then `s` stays where it is).
    std::optional<CharacterPlaceBundle> FindDestination(Floor& floor, const CharacterPlaceBundle& s);
    void CharacterMoveTo(Character& character, const glm::vec3& position);
    void Walk(Character& character, const glm::vec3& position, std::function<void()> done);
    void StartPlannedWalks();

    // Arrival and settling.
    void ElevatorMoveCompletedHandler(Floor& floor, float duration);
    Engine::Routine SettleRoutine(float delay, int id, Floor& floor);
    void CalculateSortedFloors(Floor& floor);
    void CheckFloorCompletion(Floor& floor);
    bool IsReadyToMove() const;
    void SettleFrameStep(int id, Floor& floor);
    void CompleteMove(int id, Floor& floor);
    void UnlockIfSettled();
    void Arrive(Floor& floor);

    Engine::TimerHandle _firstElevatorMoveTimer;
    IAdsManager* _adsManager = nullptr;
    IEffectPool* _effects = nullptr;
    int _timerId = 0;
    std::vector<int> _moveTimers;
    int _sortedFloors = 0;
    float _exchangeDuration = 0;  // the running duration D of the exchange in progress
    // Reused by the shifts of each exchange, so an exchange allocates nothing once they have grown.
    // The walks they start run no exchange code, so nothing uses them twice at once.
    std::vector<Character*> _movedScratch;
    std::vector<CharacterPlace*> _placesScratch;
    std::vector<CharacterPlaceBundle> _bundleScratch;  // the bundles of the running pass
    std::vector<CharacterPlaceBundle> _listScratch;    // GetOutGoingInPairs' candidates
    // The walks ordered by the exchange in progress, started when it ends. The exchange may send a
    // character on several times before a frame plays; only its last order is walked (an entry
    // without a walker was overtaken by a later one).
    struct PlannedWalk {
        SimpleCharacter* Walker = nullptr;
        glm::vec3 To{0};
        std::function<void()> Done;
    };
    std::vector<PlannedWalk> _plannedWalks;
    bool _badgesCreated = false;
    bool _isHalted = false;
};

}  // namespace Halvex::Core
