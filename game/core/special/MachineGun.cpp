/*
 * Spreads one trigger call over time with a routine.
 */
#include "game/core/special/MachineGun.h"

#include <functional>

#include "engine/routine/Routine.h"

namespace Halvex::Core {

namespace {
// Target and callback are taken by value because the routine outlives the Fire call that started
// it.
Engine::Routine Burst(glm::vec3 target, std::function<void(const glm::vec3&)> shoot) {
    for (double gap : MachineGun::kBurstGaps) {
        co_await Engine::WaitSeconds(gap);
        shoot(target);
    }
}
}  // namespace

void MachineGun::Fire(const glm::vec3& targetPosition) {
    StartRoutine(Burst(targetPosition, [this](const glm::vec3& at) { SpawnProjectile(at); }));
}

}  // namespace Halvex::Core
