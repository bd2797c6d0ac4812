/*
 * Turns a shaft side into its exact, case-sensitive name and back; an unknown name gives no value.
 */
#include "game/core/board/Location.h"

namespace Halvex::Core {

const char* ToString(Location location) {
    return location == Location::Left ? "Left" : "Right";
}

std::optional<Location> LocationFromName(std::string_view name) {
    if (name == "Left") return Location::Left;
    if (name == "Right") return Location::Right;
    return std::nullopt;
}

}  // namespace Halvex::Core
