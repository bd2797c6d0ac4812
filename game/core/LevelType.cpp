/*
 * Converts level types to names and back, the lookup trying each type's ToString in turn.
 */
#include "game/core/LevelType.h"

namespace Halvex::Core {

const char* ToString(LevelType type) {
    switch (type) {
        case LevelType::Simple:
            return "Simple";
        case LevelType::Bonus:
            return "Bonus";
        case LevelType::Tower:
            return "Tower";
        case LevelType::Chest:
            return "Chest";
        case LevelType::Duel:
            return "Duel";
    }
    return "?";
}

// The match is exact and case-sensitive: "Tower" is found, while "tower", "" and the fallback "?"
// give nullopt.
std::optional<LevelType> LevelTypeFromName(std::string_view name) {
    for (LevelType t :
         {LevelType::Simple, LevelType::Bonus, LevelType::Tower, LevelType::Chest, LevelType::Duel})
        if (name == ToString(t)) return t;
    return std::nullopt;
}

}  // namespace Halvex::Core
