#pragma once
// TextLayout: lays UTF-8 text out as glyph quads from the atlas: left to right on a baseline, with
// kerning, sized by line height (ascent to descent) in pixels; and single glyphs centred in a
// square (symbols and icons). Stateless.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "render/DrawList.h"
#include "render/GlyphAtlas.h"

namespace Liftwell::Render {

class TextLayout {
public:
    // Code points of UTF-8 text; a malformed sequence becomes U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);
    static float Measure(GlyphAtlas& atlas, std::string_view text, float size,
                         GlyphRole role = GlyphRole::Text);
    // Appends the quads of `text` with the pen starting at `baseline` (pixels, y up).
    static void Append(GlyphAtlas& atlas, std::string_view text, glm::vec2 baseline, float size,
                       const glm::vec4& colour, std::vector<QuadInstance>& out,
                       GlyphRole role = GlyphRole::Text);
    // A glyph whose ink fills the unit square of `frame`'s xy plane, centred.
    static QuadInstance CenteredGlyph(GlyphAtlas& atlas, char32_t codepoint, const glm::mat4& frame,
                                      const glm::vec4& colour, GlyphRole role = GlyphRole::Icon);
};

}  // namespace Liftwell::Render
