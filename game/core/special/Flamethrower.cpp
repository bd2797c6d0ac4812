#include "game/core/special/Flamethrower.h"

#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"

namespace Halvex::Core {

// The jet points from the flame's node at the target's chest, whichever way the holder stands.
void Flamethrower::Fire(const glm::vec3& targetPosition) {
    if (!_flameFX) return;
    Engine::Node& flame = _flameFX->GetNode();
    glm::vec3 towards = targetPosition + glm::vec3(0, 1, 0) - flame.Position();
    if (glm::length(towards) > 1e-4f)
        _flameFX->Direction = glm::inverse(flame.Rotation()) * glm::normalize(towards);
    _flameFX->Play();
}

}  // namespace Halvex::Core
