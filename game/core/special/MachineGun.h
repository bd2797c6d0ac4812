#pragma once
// MachineGun: a ranged weapon that fires a burst of three projectiles, 0.1 s, 0.13 s and 0.18 s
// after the trigger. A component on the weapon's node; the burst stops if the node goes away.

#include "game/core/special/Weapon.h"

namespace Halvex::Core {

class MachineGun : public Weapon {
public:
    static constexpr double kBurstGaps[3] = {0.1, 0.03, 0.05};

    void Fire(const glm::vec3& targetPosition) override;
};

}  // namespace Halvex::Core
