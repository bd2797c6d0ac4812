/*
 * Answers the widget layer's font questions from the glyph atlas, scaling baked values by size
 * over bake height. Each measure first maps the font role through RoleOf, which UIPainter also
 * uses, so measured and drawn glyphs come from the same role.
 */
#include "render/UIFontMetrics.h"

namespace Liftwell::Render {

using Engine::UI::FontRole;

GlyphRole UIFontMetrics::RoleOf(FontRole font) {
    switch (font) {
        case FontRole::Bold:
            return GlyphRole::Text;
        case FontRole::Icon:
            return GlyphRole::Icon;
        default:
            return GlyphRole::TextRegular;
    }
}

float UIFontMetrics::Advance(FontRole font, char32_t codePoint, float size) const {
    return _atlas.Get(codePoint, RoleOf(font)).Advance * size / GlyphAtlas::kBakeHeight;
}

float UIFontMetrics::Kerning(FontRole font, char32_t left, char32_t right, float size) const {
    const GlyphRole role = RoleOf(font);
    const AtlasGlyph& l = _atlas.Get(left, role);
    const AtlasGlyph& r = _atlas.Get(right, role);
    return _atlas.Kerning(l, r) * size / GlyphAtlas::kBakeHeight;
}

Engine::UI::LineMetrics UIFontMetrics::Line(FontRole font, float size) const {
    const glm::vec3 m = _atlas.LineMetricsOf(RoleOf(font)) * (size / GlyphAtlas::kBakeHeight);
    Engine::UI::LineMetrics line;
    line.Ascent = m.x;
    // The descent arrives as a negative y and leaves as a positive distance. Scaled values of 30,
    // -10 and 2 give a descent of 10 and a line height of 42.
    line.Descent = -m.y;
    line.LineHeight = m.x - m.y + m.z;
    return line;
}

}  // namespace Liftwell::Render
