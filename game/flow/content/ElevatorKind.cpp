/*
 * Converts elevator kinds to their names and back.
 */
#include "game/flow/content/ElevatorKind.h"

namespace Halvex::Core {

const char* ToString(ElevatorKind value) {
    switch (value) {
        case ElevatorKind::Simple:
            return "Simple";
        case ElevatorKind::Tower:
            return "Tower";
        case ElevatorKind::Chest:
            return "Chest";
    }
    return "?";
}

// Compares against ToString, so both directions share one spelling; case counts, and "tower" gives
// nullopt.
std::optional<ElevatorKind> ElevatorKindFromName(std::string_view name) {
    for (ElevatorKind v : {ElevatorKind::Simple, ElevatorKind::Tower, ElevatorKind::Chest})
        if (name == ToString(v)) return v;
    return std::nullopt;
}

}  // namespace Halvex::Core
