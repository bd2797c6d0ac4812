/*
 * Stores what a weapon fires and from where, and gives derived weapons a shot that is a moving
 * node: it starts with the muzzle's pose, is tweened to a point fixed at launch and is destroyed
 * at the end.
 */
#include "game/core/special/Weapon.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Level.h"
#include "game/core/special/Projectile.h"

namespace Halvex::Core {

void Weapon::Setup(int animationId, WeaponType type, std::string bulletPrefab,
                   Engine::Node* spawnBulletTransform) {
    _animationId = animationId;
    _type = type;
    _bulletPrefab = std::move(bulletPrefab);
    _spawnBulletTransform = spawnBulletTransform;
}

void Weapon::SpawnProjectile(const glm::vec3& targetPosition) {
    // With no spawn point set, the shot leaves from the weapon's own node.
    Engine::Node& muzzle = _spawnBulletTransform ? *_spawnBulletTransform : GetNode();
    auto* level = GetNode().GetComponentInParent<Level>();
    Engine::Node& shot =
        level ? level->GetNode().AddChild("Projectile") : GetWorld().CreateNode("Projectile");
    shot.SetPosition(muzzle.Position());
    shot.SetRotation(muzzle.Rotation());
    shot.AddComponent<Projectile>(_bulletPrefab);
    // The completion callback runs after this function has returned, so it keeps a pointer by
    // value.
    Engine::Node* node = &shot;
    GetWorld()
        .Tweens()
        .Move(shot, targetPosition + glm::vec3(0, 1, 0), kProjectileFlight)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([node] { node->Destroy(); });
}

}  // namespace Halvex::Core
