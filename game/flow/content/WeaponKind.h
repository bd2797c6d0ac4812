#pragma once
// WeaponKind: the weapon an armed character of a level template carries; None for everybody
// else. A plain value held by the template's character entries.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class WeaponKind { None = 0, Melee = 1, Gun = 2, MachineGun = 3, Flamethrower = 4 };

const char* ToString(WeaponKind value);
std::optional<WeaponKind> WeaponKindFromName(std::string_view name);

}  // namespace Halvex::Core
