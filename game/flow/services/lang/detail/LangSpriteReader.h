#pragma once
// LangSpriteReader: a localised sprite resource, a JSON object with an Image's sprite fields
// ("shape", "cornerRadius", "borderWidth", "borderColor", "thickness", "points", "innerRatio",
// "softness", "icon" as "U+F005"), read into a Sprite. Internal to the Localizer; stateless.

#include <string>

#include "engine/ui/Sprite.h"

namespace Halvex::Lang::detail {

// Throws Core::ContentError naming `file`, the JSON path and the fault.
Engine::UI::Sprite ReadLangSprite(const std::string& text, const std::string& file);

}  // namespace Halvex::Lang::detail
