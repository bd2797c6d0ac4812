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
    // The podium's shape, in the pedestal's own units: three steps side by side on a plinth, the
    // first place in the middle and highest, the second to its right a step lower, the third to
    // its left another step lower. Each chest stands on the top of its step. The camera's views of
    // the places (the completed popup's offsets from the pedestal view) frame these heights as seen
    // through the pedestal's tilt.
    static constexpr float kPlaceSpacing = 2.0f;   // between the steps' centres
    static constexpr float kFirstPlaceTop = 6.4f;  // the first place's top above the pedestal's foot
    static constexpr float kStepRise = 1.0f;       // from one place's top to the next one's
    static constexpr float kPlinthTop = 3.4f;      // the plinth the steps stand on

    // Builds the pedestal node `name` under `parent`: the three chests on their steps, the golden
    // one in the middle and raised, silver to its right and bronze to its left.
    static TournamentPedestal& Build(Engine::Node& parent, const std::string& name);

    // 1 → golden, 2 → silver, any other place → bronze.
    Engine::Animator& GetChestByPlace(int32_t place) const;

    // Puts the player's figure on the step of the place reached (1, 2, any other 3), behind its
    // chest, dancing: the "Winner" child, made on the first call. Called when the finish is shown.
    void SetWinnerPlace(int32_t place);
    // The winner's node, or nullptr before SetWinnerPlace.
    const Engine::Node* Winner() const { return _winner; }

    // How far behind the chest the winner stands, clear of the opened lid, and how much larger
    // than a stage's figures, so the head and raised arms show over the lid.
    static constexpr float kWinnerBehindChest = 0.95f;
    static constexpr float kWinnerScale = 1.2f;

private:
    Engine::Node* _winner = nullptr;
    Engine::Animator* _bronzeChest = nullptr;
    Engine::Animator* _silverChest = nullptr;
    Engine::Animator* _goldenChest = nullptr;
};

}  // namespace Halvex::Core
