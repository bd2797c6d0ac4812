#pragma once
// ElevatorSide: where the elevator shaft stands relative to the floors.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class ElevatorSide { Left = 0, Right = 1, Center = 2 };

const char* ToString(ElevatorSide side);
std::optional<ElevatorSide> ElevatorSideFromName(std::string_view name);

}  // namespace Halvex::Core
