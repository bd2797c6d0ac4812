#pragma once
// RenderSettings: what a Renderer is made with besides the content: the font files, the palette
// and light, and the look set that colours floors when a level names none. Plain value.

#include <filesystem>
#include <string>

#include "render/FontSettings.h"
#include "render/SceneStyle.h"

namespace Liftwell::Render {

struct RenderSettings {
    FontSettings Fonts;
    SceneStyle Style;
    std::string DefaultLookSet = "classic";
    // Where the glyph atlas keeps the glyphs it rendered for the next run; empty: nowhere, every
    // run renders its glyphs afresh.
    std::filesystem::path GlyphCacheFolder;
};

}  // namespace Liftwell::Render
