#pragma once
// WeaponType: how a weapon fights: up close (the holder runs to the enemy) or from afar (he turns
// towards it and shoots). A plain value.

namespace Halvex::Core {

enum class WeaponType { Melee = 0, Bullet = 1 };

}  // namespace Halvex::Core
