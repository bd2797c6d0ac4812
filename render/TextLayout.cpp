/*
 * Turns UTF-8 text into glyph quads. Measure and Append decode the string with DecodeUtf8 and walk
 * the code points with the same kerning and advance sums, so a measured width matches where the
 * pen ends up. CenteredGlyph skips the pen and fits a single glyph into a given frame. Sizes are
 * scaled from the atlas's bake height.
 */
#include "render/TextLayout.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace Liftwell::Render {

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
    std::u32string out;
    constexpr char32_t kReplacement = 0xFFFD;
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= text.size();
        if (extra < 0 || truncated) {
            out.push_back(kReplacement);
            // Only one byte is skipped, so decoding resumes at the very next one. A text ending in
            // E2 82 therefore yields two replacements, one per byte.
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1, the mask is 0x1F and
        // cp starts as 3; the next byte adds 0x29, giving 0xE9.
        char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

float TextLayout::Measure(GlyphAtlas& atlas, std::string_view text, float size, GlyphRole role) {
    const float scale = size / GlyphAtlas::kBakeHeight;
    float width = 0;
    // Points into the atlas, so a glyph reference has to stay valid through the following Get.
    const AtlasGlyph* previous = nullptr;
    for (char32_t cp : DecodeUtf8(text)) {
        const AtlasGlyph& g = atlas.Get(cp, role);
        if (previous) width += atlas.Kerning(*previous, g) * scale;
        width += g.Advance * scale;
        previous = &g;
    }
    return width;
}

void TextLayout::Append(GlyphAtlas& atlas, std::string_view text, glm::vec2 baseline, float size,
                        const glm::vec4& colour, std::vector<QuadInstance>& out, GlyphRole role) {
    const float scale = size / GlyphAtlas::kBakeHeight;
    glm::vec2 pen = baseline;
    const AtlasGlyph* previous = nullptr;
    for (char32_t cp : DecodeUtf8(text)) {
        const AtlasGlyph& g = atlas.Get(cp, role);
        if (previous) pen.x += atlas.Kerning(*previous, g) * scale;
        if (g.HasBitmap) {
            glm::vec2 size2 = g.Size * scale;
            // Offset.y counts downwards while the pen's y goes up, hence the minus. With the pen
            // at y 100, a scaled offset of -20 and a height of 16, the top is at 120 and the
            // centre at 112.
            glm::vec2 topLeft(pen.x + g.Offset.x * scale, pen.y - g.Offset.y * scale);
            glm::vec2 centre(topLeft.x + size2.x / 2, topLeft.y - size2.y / 2);
            QuadInstance q;
            q.Model = glm::scale(glm::translate(glm::mat4(1), glm::vec3(centre, 0)), glm::vec3(size2, 1));
            q.Colour = colour;
            q.Uv = g.Uv;
            q.Shape = {static_cast<float>(QuadShape::Glyph), 0, 1, 0};
            out.push_back(q);
        }
        pen.x += g.Advance * scale;
        previous = &g;
    }
}

QuadInstance TextLayout::CenteredGlyph(GlyphAtlas& atlas, char32_t codepoint, const glm::mat4& frame,
                                       const glm::vec4& colour, GlyphRole role) {
    const AtlasGlyph& g = atlas.Get(codepoint, role);
    QuadInstance q;
    q.Colour = colour;
    q.Shape = {static_cast<float>(QuadShape::Glyph), 0, 1, 0};
    if (!g.HasBitmap) {
        // The caller gets a quad in every case; zero alpha makes this one invisible.
        q.Colour.a = 0;  // nothing to show
        q.Model = frame;
        return q;
    }
    // The bitmap's padding is the same on every side, so its centre is the ink's centre.
    const float pad = 2.0f * GlyphAtlas::kPadding;
    // The longer ink side becomes one unit, and the floor of 1 prevents a division by zero. With 8
    // pixels of padding in total, a 48 by 36 bitmap has 40 by 28 of ink, so the quad is 1.2 by 0.9
    // and its ink 1 by 0.7.
    float ink = std::max({g.Size.x - pad, g.Size.y - pad, 1.0f});
    q.Model = frame * glm::scale(glm::mat4(1), glm::vec3(g.Size / ink, 1));
    q.Uv = g.Uv;
    return q;
}

}  // namespace Liftwell::Render
