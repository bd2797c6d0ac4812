#pragma once
// ElevatorKind: which elevator a level template builds (plain, tower, chest). A plain value held by
// the template's elevator entries.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class ElevatorKind { Simple = 0, Tower = 1, Chest = 2 };

const char* ToString(ElevatorKind value);
std::optional<ElevatorKind> ElevatorKindFromName(std::string_view name);

}  // namespace Halvex::Core
