#pragma once
// PartLocation: the side of the shaft a floor part stands on. A plain value held by the template's
// floor part entries.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class PartLocation { Left = 0, Right = 1 };

const char* ToString(PartLocation value);
std::optional<PartLocation> PartLocationFromName(std::string_view name);

}  // namespace Halvex::Core
