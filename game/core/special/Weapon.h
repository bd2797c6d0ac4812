#pragma once
// Weapon: the weapon an armed character holds: the animation it asks of its holder ("WeaponId"),
// whether it fights up close or from afar, and what a shot fires from where. The base fires
// nothing; Gun, MachineGun and Flamethrower fire. A component on the weapon's node (a child of the
// character's node), owned by it.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/core/special/WeaponType.h"

namespace Halvex::Core {

class Weapon : public Engine::Component {
public:
    static constexpr float kProjectileFlight = 0.2f;  // seconds from the muzzle to the target

    // Content set-up by level construction.
    void Setup(int animationId, WeaponType type, std::string bulletPrefab,
               Engine::Node* spawnBulletTransform);

    int AnimationId() const { return _animationId; }
    WeaponType Type() const { return _type; }
    const std::string& BulletPrefab() const { return _bulletPrefab; }
    Engine::Node* SpawnBulletTransform() const { return _spawnBulletTransform; }

    // Fires at a world point; the base does nothing.
    virtual void Fire(const glm::vec3& targetPosition) { (void)targetPosition; }

protected:
    // One projectile from the muzzle to target + (0, 1, 0) over kProjectileFlight, destroyed on
    // arrival. It flies under the level's node, so it dies with the level.
    void SpawnProjectile(const glm::vec3& targetPosition);

    int _animationId = 0;
    WeaponType _type = WeaponType::Melee;
    std::string _bulletPrefab;
    Engine::Node* _spawnBulletTransform = nullptr;
};

}  // namespace Halvex::Core
