#pragma once
// CharacterKind: which character a level template puts on a place (plain, armed fighter or
// enemy, key bearer, chest). A plain value held by the template's character entries.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class CharacterKind { Simple = 0, ArmedPlayer = 1, ArmedEnemy = 2, ChestPlayer = 3, Chest = 4 };

const char* ToString(CharacterKind value);
std::optional<CharacterKind> CharacterKindFromName(std::string_view name);

}  // namespace Halvex::Core
