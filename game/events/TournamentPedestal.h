#pragma once
// TournamentPedestal: the pedestal after the last tournament level, with a bronze, a silver and a
// golden chest. Each chest is an animated node that reacts to the triggers "Shake" and "Open" when
// the completed popup opens the chest of the place reached. Owned by the pedestal's node.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Animator;
class Node;
}  // namespace Engine

namespace Halvex::Core {

class TournamentPedestal : public Engine::Component {
public:
    // Builds the pedestal node `name` under `parent`: the three chests side by side, the golden
    // one in the middle and raised, silver to its right and bronze to its left.
    static TournamentPedestal& Build(Engine::Node& parent, const std::string& name);

    // 1 → golden, 2 → silver, any other place → bronze.
    Engine::Animator& GetChestByPlace(int32_t place) const;

private:
    Engine::Animator* _bronzeChest = nullptr;
    Engine::Animator* _silverChest = nullptr;
    Engine::Animator* _goldenChest = nullptr;
};

}  // namespace Halvex::Core
