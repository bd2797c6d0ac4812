/*
 * Passes each trigger call straight on as a single projectile.
 */
#include "game/core/special/Gun.h"

namespace Halvex::Core {

void Gun::Fire(const glm::vec3& targetPosition) {
    SpawnProjectile(targetPosition);
}

}  // namespace Halvex::Core
