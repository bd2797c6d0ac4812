#pragma once
// CharacterTemplateBundle: one complete look of the characters (one shop skin): a view template per
// category, Unknown included. Shared through shared_ptr by GameSettings and the shop's skins.

#include <vector>

#include "game/flow/content/CharacterTemplate.h"

namespace Halvex::Core {

struct CharacterTemplateBundle {
    std::vector<CharacterTemplate> Templates;

    // The first template of that category; an empty template (no view) when there is none.
    CharacterTemplate GetTemplate(Core::Category category) const {
        for (const CharacterTemplate& t : Templates)
            if (t.Category == category) return t;
        return {};
    }
};

}  // namespace Halvex::Core
