#pragma once
// PartLocation: the side of the shaft of a floor part entry in a level template; the same values as
// the board's Location (the template's member is itself named Location).

#include "game/core/board/Location.h"

namespace Halvex::Core {

using PartLocation = Location;

inline std::optional<PartLocation> PartLocationFromName(std::string_view name) {
    return LocationFromName(name);
}

}  // namespace Halvex::Core
