#pragma once
// ElevatorMoveEventArgs: the floors of one trip, for the elevators' move events.

namespace Halvex::Core {

class Floor;

struct ElevatorMoveEventArgs {
    ElevatorMoveEventArgs(Floor* source, Floor* target) : Source(source), Target(target) {}
    Floor* const Source;
    Floor* const Target;
};

}  // namespace Halvex::Core
