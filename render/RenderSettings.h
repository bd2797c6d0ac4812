#pragma once
// RenderSettings: what a Renderer is made with besides the content: the font files, the palette
// and light, and the look set that colours floors when a level names none. Plain value.

#include <string>

#include "render/FontSettings.h"
#include "render/SceneStyle.h"

namespace Liftwell::Render {

struct RenderSettings {
    FontSettings Fonts;
    SceneStyle Style;
    std::string DefaultLookSet = "classic";
};

}  // namespace Liftwell::Render
