#pragma once
// Gun: a ranged weapon that fires one projectile a shot. A component on the weapon's node.

#include "game/core/special/Weapon.h"

namespace Halvex::Core {

class Gun : public Weapon {
public:
    void Fire(const glm::vec3& targetPosition) override;
};

}  // namespace Halvex::Core
