#pragma once
// FontFace: one TrueType font file read into memory for stb_truetype: glyph lookup, metrics and
// signed-distance rasterising. A missing or unreadable file throws, naming the file, the font's
// role and the Debian package to install. Owned by the GlyphAtlas; move-only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/FontSettings.h"

namespace Liftwell::Render {

struct GlyphBitmap {
    int Width = 0, Height = 0;
    int OffsetX = 0, OffsetY = 0;  // top-left of the bitmap from the pen, pixels, y down
    std::vector<unsigned char> Pixels;
};

class FontFace {
public:
    // `role` says what the font is for ("text", "fallback", "icons") in messages.
    static FontFace Load(const FontSource& source, const std::string& role);

    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;
    ~FontFace();

    const std::string& Name() const { return _name; }
    // A hash of the font file's bytes: the same file gives the same number on every run.
    uint64_t ContentHash() const;
    // The glyph index of a code point; 0 when the font lacks it.
    int FindGlyph(char32_t codepoint) const;
    // Scale from font units to pixels for a line of `pixels` from ascent to descent.
    float ScaleForHeight(float pixels) const;
    float Ascent(float scale) const;
    float Descent(float scale) const;  // negative: below the baseline
    float LineGap(float scale) const;
    float Advance(int glyph, float scale) const;
    float Kerning(int left, int right, float scale) const;
    // A signed-distance bitmap: `onEdge` on the outline, `padding` pixels of falloff around it.
    GlyphBitmap RenderSdf(int glyph, float scale, int padding, unsigned char onEdge) const;

private:
    FontFace();
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _name;
};

}  // namespace Liftwell::Render
