/*
 * Reads a whole font file into memory and answers glyph, metric and bitmap queries from it through
 * stb_truetype. Load is the only way to get a usable face: it either returns one whose font info
 * is initialised or throws. The metric methods convert font units to pixels with the scale passed
 * in, which normally comes from ScaleForHeight.
 */
#include "render/FontFace.h"

#include <fmt/format.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Liftwell::Render {

// Info points into Bytes, so Bytes must not be resized or freed while Info is in use. Keeping both
// on the heap behind one pointer lets a FontFace move without shifting either.
struct FontFace::Impl {
    std::vector<unsigned char> Bytes;
    stbtt_fontinfo Info{};
};

// These are defined here because unique_ptr needs the complete Impl to destroy it. A moved-from
// face has no Impl and can only be assigned to or destroyed.
FontFace::FontFace() : _impl(std::make_unique<Impl>()) {}
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

FontFace FontFace::Load(const FontSource& source, const std::string& role) {
    const std::string path = source.File.string();
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be queried ends in the same
    // message as a missing file.
    if (!std::filesystem::is_regular_file(source.File, ec))
        throw std::runtime_error(
            fmt::format("the {} font is missing: no file '{}'. Install the Debian package {} "
                        "(scripts/setup-deps does), or set "
                        "FontSettings to a TrueType file that exists",
                        role, path, source.Package));
    std::ifstream in(source.File, std::ios::binary);
    FontFace face;
    face._name = source.File.filename().string();
    face._impl->Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const unsigned char* data = face._impl->Bytes.data();
    // An empty file gets -1 without stb_truetype looking at its bytes.
    int offset = face._impl->Bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    // A file that exists but could not be opened leaves the stream failed without end-of-file, and
    // is rejected here.
    if (!in.good() && !in.eof()) offset = -1;
    if (offset < 0 || !stbtt_InitFont(&face._impl->Info, data, offset))
        throw std::runtime_error(
            fmt::format("the {} font '{}' is not a TrueType font stb_truetype can read; reinstall the Debian "
                        "package {} or set "
                        "FontSettings to another .ttf file",
                        role, path, source.Package));
    return face;
}

int FontFace::FindGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&_impl->Info, static_cast<int>(codepoint));
}

float FontFace::ScaleForHeight(float pixels) const {
    return stbtt_ScaleForPixelHeight(&_impl->Info, pixels);
}

float FontFace::Ascent(float scale) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_impl->Info, &ascent, &descent, &gap);
    return static_cast<float>(ascent) * scale;
}

float FontFace::Descent(float scale) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_impl->Info, &ascent, &descent, &gap);
    return static_cast<float>(descent) * scale;
}

float FontFace::LineGap(float scale) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_impl->Info, &ascent, &descent, &gap);
    return static_cast<float>(gap) * scale;
}

float FontFace::Advance(int glyph, float scale) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_impl->Info, glyph, &advance, &bearing);
    return static_cast<float>(advance) * scale;
}

float FontFace::Kerning(int left, int right, float scale) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&_impl->Info, left, right)) * scale;
}

uint64_t FontFace::ContentHash() const {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (unsigned char c : _impl->Bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

GlyphBitmap FontFace::RenderSdf(int glyph, float scale, int padding, unsigned char onEdge) const {
    GlyphBitmap bitmap;
    // The value drops by this much per pixel, reaching 0 just at the padding's edge. With onEdge
    // 128 and padding 8 it is 16, so a point 4 pixels outside the outline stores 64. The padding
    // must be above 0.
    float distanceScale = static_cast<float>(onEdge) / static_cast<float>(padding);
    unsigned char* pixels =
        stbtt_GetGlyphSDF(&_impl->Info, scale, glyph, padding, onEdge, distanceScale, &bitmap.Width,
                          &bitmap.Height, &bitmap.OffsetX, &bitmap.OffsetY);
    if (!pixels) return {};  // an empty glyph, such as a space
    bitmap.Pixels.assign(pixels,
                         pixels + static_cast<size_t>(bitmap.Width) * static_cast<size_t>(bitmap.Height));
    // The pixels belong to stb_truetype's allocator, so they are copied into the vector first and
    // released with its own function.
    stbtt_FreeSDF(pixels, nullptr);
    return bitmap;
}

}  // namespace Liftwell::Render
