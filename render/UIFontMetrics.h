#pragma once
// UIFontMetrics: the widget layer's font measures (IFontMetrics) taken from the renderer's glyph
// atlas, so labels wrap and auto-size with the advances of the glyphs that are drawn: Quicksand
// bold and regular (DejaVu Sans where a glyph is missing) and Font Awesome for icons. A size is the
// height from ascent to descent in reference pixels, as the atlas bakes it. Owned by the Renderer
// (or a test); borrows the atlas, which must outlive it. Measuring may add glyphs to the atlas.

#include "engine/ui/IFontMetrics.h"
#include "render/GlyphAtlas.h"

namespace Liftwell::Render {

class UIFontMetrics : public Engine::UI::IFontMetrics {
public:
    explicit UIFontMetrics(GlyphAtlas& atlas) : _atlas(atlas) {}

    float Advance(Engine::UI::FontRole font, char32_t codePoint, float size) const override;
    float Kerning(Engine::UI::FontRole font, char32_t left, char32_t right, float size) const override;
    Engine::UI::LineMetrics Line(Engine::UI::FontRole font, float size) const override;

    // Where the atlas keeps a font role's glyphs.
    static GlyphRole RoleOf(Engine::UI::FontRole font);

private:
    GlyphAtlas& _atlas;
};

}  // namespace Liftwell::Render
