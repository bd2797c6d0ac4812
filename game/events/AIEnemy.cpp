/*
 * Plays one side of a duel by sending its own cabin to floors at a steady pace. Injection finds
 * the cabin, StartGame launches a timed loop, and a tick either moves the state one step on or
 * leaves it. After a request the machine rests in Move until the cabin's event sets it back to
 * Wait, so the loop and the event handler share _aiState.
 */
#include "game/events/AIEnemy.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/core/board/Character.h"
#include "game/core/board/Floor.h"
#include "game/core/board/SimpleElevator.h"

namespace Halvex::Core {

void AIEnemy::Inject(Engine::Container& c) {
    c.Call(*this, &AIEnemy::Construct);
}

void AIEnemy::Construct(const std::vector<Core::Elevator*>& elevators, const std::vector<Floor*>& floors) {
    (void)elevators;
    _floors = floors;
    // Looked up once, at injection, so the cabin must already be on the node by then.
    _elevator = GetNode().GetComponent<SimpleElevator>();
    if (!_elevator)
        Engine::Log::Error("AIEnemy: no SimpleElevator on the node '" + GetNode().Name() +
                           "'; the opponent sits on the duel's second cabin");
}

void AIEnemy::StartGame() {
    if (!_elevator) {
        Engine::Log::Error("AIEnemy::StartGame: no cabin to drive; was the opponent injected?");
        return;
    }
    Stop();
    _aiState = AIState::Wait;
    if (!_moveCompletedSubscription.Active())
        _moveCompletedSubscription = _elevator->OnMoveCompleted.Connect(
            [this](Core::Elevator*, const ElevatorMoveEventArgs& args) { Elevator_OnMoveCompleted(args); });
    _aiUpdateRoutine = StartRoutine(DecisionRoutine());
}

void AIEnemy::Stop() {
    // The move listener stays connected, which is why StartGame tests it before connecting.
    if (_aiUpdateRoutine.IsRunning()) _aiUpdateRoutine.Stop();
}

void AIEnemy::OnDestroy() {
    Stop();
    _moveCompletedSubscription.Reset();
}

Engine::Routine AIEnemy::DecisionRoutine() {
    for (;;) {
        co_await Engine::WaitSeconds(kTickSeconds);
        Tick();
    }
}

void AIEnemy::Tick() {
    // Without focus the loop keeps running but takes no step, so no floor is chosen meanwhile.
    if (!_hasFocus) return;
    switch (_aiState) {
        case AIState::Wait:
            // This step spends a whole tick, so with focus held a request goes out on the second
            // tick after a completed move.
            _aiState = AIState::DecisionMaking;
            break;
        case AIState::DecisionMaking:
            // A cabin that is locked ignores the request; the state still waits for its next
            // completed move, which the lock itself promises.
            _elevator->MoveTo(ChooseFloor(*_elevator, _floors, GetWorld().GetRandom()));
            _aiState = AIState::Move;
            break;
        case AIState::Move:
            break;
    }
}

void AIEnemy::Elevator_OnMoveCompleted(const ElevatorMoveEventArgs& args) {
    (void)args;
    _aiState = AIState::Wait;
}

Floor* AIEnemy::ChooseFloor(const SimpleElevator& cabin, const std::vector<Floor*>& floors,
                            Engine::Random& random) {
    if (floors.empty()) return nullptr;
    for (const CharacterPlace& place : cabin.Places()) {
        if (!place.Busy) continue;
        if (place.Character) {
            const Category wanted = place.Character->GetCategory();
            for (Floor* floor : floors)
                if (floor->GetCategory() == wanted) return floor;
        }
        // The first busy place settles the choice: one with no character, or whose category no
        // floor has, ends here, and later riders are not consulted.
        return floors[0];
    }
    // The upper bound is exclusive: 4 floors give an index from 0 to 3.
    return floors[static_cast<size_t>(random.Range(0, static_cast<int>(floors.size())))];
}

}  // namespace Halvex::Core
