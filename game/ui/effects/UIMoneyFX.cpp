/*
 * Scatters each particle by an independent random offset of up to 1 unit in x and y, leaving z
 * alone.
 */
#include "game/ui/effects/UIMoneyFX.h"

#include "engine/core/World.h"

namespace Halvex::Particles {

glm::vec3 UIMoneyFX::StartPosition(int, glm::vec3 from) {
    Engine::Random& random = GetWorld().GetRandom();
    float rx = random.Range(-1.0f, 1.0f);
    float ry = random.Range(-1.0f, 1.0f);
    return from + glm::vec3(rx, ry, 0);
}

}  // namespace Halvex::Particles
