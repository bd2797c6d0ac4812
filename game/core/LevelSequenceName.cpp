/*
 * Converts level sequences to their names and back. The lookup compares against ToString, so the
 * spelling lives in one place.
 */
#include "game/core/LevelSequenceName.h"

namespace Halvex::Core {

const char* ToString(LevelSequenceName sequence) {
    switch (sequence) {
        case LevelSequenceName::Default:
            return "Default";
        case LevelSequenceName::Bonus:
            return "Bonus";
        case LevelSequenceName::Tournament:
            return "Tournament";
        case LevelSequenceName::PvP:
            return "PvP";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return "?";
}

std::optional<LevelSequenceName> LevelSequenceNameFromName(std::string_view name) {
    // A new sequence must join this list as well as the switch, or its name is not found.
    for (LevelSequenceName s : {LevelSequenceName::Default, LevelSequenceName::Bonus,
                                LevelSequenceName::Tournament, LevelSequenceName::PvP})
        if (name == ToString(s)) return s;
    return std::nullopt;
}

}  // namespace Halvex::Core
