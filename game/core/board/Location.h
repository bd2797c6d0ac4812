#pragma once
// Location: the side of the shaft a floor part stands on.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class Location { Left = 0, Right = 1 };

const char* ToString(Location location);
std::optional<Location> LocationFromName(std::string_view name);

}  // namespace Halvex::Core
