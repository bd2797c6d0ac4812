#pragma once
// CharacterTemplate: the view of one category of character, named for the renderer. A plain value
// record held by a CharacterTemplateBundle or GameSettings.

#include <string>

#include "game/core/board/Category.h"

namespace Halvex::Core {

struct CharacterTemplate {
    Core::Category Category = Core::Category::None;
    std::string Prefab;  // name of the character view template; empty for no view

    friend bool operator==(const CharacterTemplate&, const CharacterTemplate&) = default;
};

}  // namespace Halvex::Core
