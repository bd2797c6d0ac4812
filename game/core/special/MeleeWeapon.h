#pragma once
// MeleeWeapon: a close-combat weapon (a bat, a sword): it fires nothing; its holder runs up to the
// enemy and strikes. A component on the weapon's node.

#include "game/core/special/Weapon.h"

namespace Halvex::Core {

class MeleeWeapon : public Weapon {};

}  // namespace Halvex::Core
