/*
 * Converts an ElevatorSide to its name and back; matching is exact, so "left" gives nullopt, and a
 * value outside the enum becomes "?", which does not convert back.
 */
#include "game/core/board/ElevatorSide.h"

namespace Halvex::Core {

const char* ToString(ElevatorSide side) {
    switch (side) {
        case ElevatorSide::Left:
            return "Left";
        case ElevatorSide::Right:
            return "Right";
        case ElevatorSide::Center:
            return "Center";
    }
    return "?";
}

std::optional<ElevatorSide> ElevatorSideFromName(std::string_view name) {
    if (name == "Left") return ElevatorSide::Left;
    if (name == "Right") return ElevatorSide::Right;
    if (name == "Center") return ElevatorSide::Center;
    return std::nullopt;
}

}  // namespace Halvex::Core
