#pragma once
// Flamethrower: a ranged weapon whose shot is a jet of flame: it plays its flame effect, a
// particle system on a child of the weapon's node. A component on the weapon's node.

#include "game/core/special/Weapon.h"

namespace Engine {
class ParticleSystem;
}

namespace Halvex::Core {

class Flamethrower : public Weapon {
public:
    void SetFlameFX(Engine::ParticleSystem* flame) { _flameFX = flame; }
    Engine::ParticleSystem* FlameFX() const { return _flameFX; }

    void Fire(const glm::vec3& targetPosition) override;

private:
    Engine::ParticleSystem* _flameFX = nullptr;
};

}  // namespace Halvex::Core
