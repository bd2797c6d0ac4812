#pragma once
// AIEnemy: the computer opponent of a duel. It drives the opponent's cabin (the SimpleElevator on
// its own node) with the same MoveTo a tap uses: once a second it advances a three-state machine,
// and when it decides it sends the cabin to the floor of its first rider's category, or to a random
// floor when the cabin is empty. Its pace comes only from that tick and from the cabin's own trips
// and exchanges. A component on the opponent's elevator node, owned by it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Random;
}

namespace Halvex::Core {

class Elevator;
class Floor;
class SimpleElevator;
struct ElevatorMoveEventArgs;

class AIEnemy : public Engine::Component {
public:
    enum class AIState { Wait = 0, DecisionMaking = 1, Move = 2 };

    static constexpr double kTickSeconds = 1.0;

    void Inject(Engine::Container& c) override;
    // Keeps the level's floors and takes the cabin on its own node; the elevator list is not used.
    void Construct(const std::vector<Core::Elevator*>& elevators, const std::vector<Floor*>& floors);

    // Starts the decision routine and listens for the cabin's completed moves. Called by the duel
    // level when the match starts; a second call restarts the routine without a second listener.
    void StartGame();
    // Stops the decision routine; the cabin is sent nowhere after this.
    void Stop();
    void UpdateAIState(AIState state) { _aiState = state; }

    AIState State() const { return _aiState; }
    bool IsRunning() const { return _aiUpdateRoutine.IsRunning(); }
    bool HasFocus() const { return _hasFocus; }
    SimpleElevator* Elevator() const { return _elevator; }
    const std::vector<Floor*>& Floors() const { return _floors; }

    // The floor the opponent chooses for `cabin`: the first floor (in `floors` order) of the
    // category of the cabin's first busy place, floor 0 when no floor has that category, and a
    // uniformly random floor when the cabin is empty. Whether that floor is completed, or the one
    // the cabin stands at, is not looked at. Null only when there are no floors.
    static Floor* ChooseFloor(const SimpleElevator& cabin, const std::vector<Floor*>& floors,
                              Engine::Random& random);

    void OnApplicationFocus(bool hasFocus) override { _hasFocus = hasFocus; }
    void OnDestroy() override;

private:
    Engine::Routine DecisionRoutine();
    // One tick of the machine: Wait -> DecisionMaking -> (floor chosen, MoveTo sent) Move; Move
    // waits for the cabin's completed move. Nothing happens without focus.
    void Tick();
    void Elevator_OnMoveCompleted(const ElevatorMoveEventArgs& args);

    AIState _aiState = AIState::Wait;
    std::vector<Floor*> _floors;
    std::vector<Core::Elevator*> _elevators;  // kept empty: the opponent looks at its own cabin only
    SimpleElevator* _elevator = nullptr;
    Engine::RoutineHandle _aiUpdateRoutine;
    bool _hasFocus = true;
    Engine::Subscription _moveCompletedSubscription;
};

}  // namespace Halvex::Core
