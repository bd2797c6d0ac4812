/*
 * Converts a WeaponKind to its name and back, with ToString as the single source of the spelling.
 * Matching is exact, including case, and an unknown name gives an empty optional.
 */
#include "game/flow/content/WeaponKind.h"

namespace Halvex::Core {

const char* ToString(WeaponKind value) {
    switch (value) {
        case WeaponKind::None:
            return "None";
        case WeaponKind::Melee:
            return "Melee";
        case WeaponKind::Gun:
            return "Gun";
        case WeaponKind::MachineGun:
            return "MachineGun";
        case WeaponKind::Flamethrower:
            return "Flamethrower";
    }
    // Covers a number cast to the enum that matches no enumerator.
    return "?";
}

std::optional<WeaponKind> WeaponKindFromName(std::string_view name) {
    // The lookup knows only the kinds listed here, so a new one must be added to this list too.
    for (WeaponKind v : {WeaponKind::None, WeaponKind::Melee, WeaponKind::Gun, WeaponKind::MachineGun,
                         WeaponKind::Flamethrower})
        if (name == ToString(v)) return v;
    return std::nullopt;
}

}  // namespace Halvex::Core
