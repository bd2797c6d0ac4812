/*
 * Turns character kinds into their names and back; the reverse search compares against ToString,
 * so the two cannot disagree on spelling.
 */
#include "game/flow/content/CharacterKind.h"

namespace Halvex::Core {

const char* ToString(CharacterKind value) {
    switch (value) {
        case CharacterKind::Simple:
            return "Simple";
        case CharacterKind::ArmedPlayer:
            return "ArmedPlayer";
        case CharacterKind::ArmedEnemy:
            return "ArmedEnemy";
        case CharacterKind::ChestPlayer:
            return "ChestPlayer";
        case CharacterKind::Chest:
            return "Chest";
    }
    return "?";
}

// The match is exact, so "chest" finds nothing while "Chest" does. A new kind must join this list
// as well as the switch.
std::optional<CharacterKind> CharacterKindFromName(std::string_view name) {
    for (CharacterKind v : {CharacterKind::Simple, CharacterKind::ArmedPlayer, CharacterKind::ArmedEnemy,
                            CharacterKind::ChestPlayer, CharacterKind::Chest})
        if (name == ToString(v)) return v;
    return std::nullopt;
}

}  // namespace Halvex::Core
