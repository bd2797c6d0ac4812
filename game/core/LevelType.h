#pragma once
// LevelType: the kind of a level; it picks the level rules, the character looks and the end screens.
// A plain value, owned by whoever holds it (a LevelSettings names its level's type).

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class LevelType { Simple = 0, Bonus = 1, Tower = 2, Chest = 3, Duel = 4 };

const char* ToString(LevelType type);
std::optional<LevelType> LevelTypeFromName(std::string_view name);

}  // namespace Halvex::Core
