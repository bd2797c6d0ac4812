#pragma once
// LevelSequenceName: the four sequences of levels the game plays (main line, bonus levels, the
// tournament, duels). A plain value; the active one is held class-wide by the game session.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class LevelSequenceName { Default = 0, Bonus = 1, Tournament = 2, PvP = 3 };

const char* ToString(LevelSequenceName sequence);
std::optional<LevelSequenceName> LevelSequenceNameFromName(std::string_view name);

}  // namespace Halvex::Core
