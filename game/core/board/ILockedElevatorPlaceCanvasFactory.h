#pragma once
// ILockedElevatorPlaceCanvasFactory: makes the lock badge shown over a closed cabin place. The
// badge hides once the place is unlocked. Implemented by the level scope's badge factory.

namespace Engine {
class Node;
}

namespace Halvex::Core {

struct CharacterPlace;

class ILockedElevatorPlaceCanvasFactory {
public:
    virtual ~ILockedElevatorPlaceCanvasFactory() = default;
    // Creates a badge under `elevatorNode`, bound to `place`; returns its node.
    virtual Engine::Node& Create(Engine::Node& elevatorNode, CharacterPlace& place) = 0;
};

}  // namespace Halvex::Core
