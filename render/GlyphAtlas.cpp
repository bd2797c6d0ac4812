/*
 * Turns code points into placed glyphs. Get answers from a map and calls Make on a miss, which
 * picks a face in the role's order, takes the bitmap from the disk cache or renders it, finds room
 * with Pack and copies it into the shared pixel array. Each copy raises the revision. Faces and
 * scales are parallel lists, indexed by the same face number throughout.
 */
#include "render/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Liftwell::Render {

namespace {
// These numbers are positions in _faces, so they must match the order in which the constructor
// loads the fonts.
constexpr int kText = 0, kFallback = 1, kIcons = 2, kRegular = 3;
constexpr int kTextOrder[] = {kText, kFallback, kIcons};
constexpr int kIconOrder[] = {kIcons, kFallback, kText};
constexpr int kRegularOrder[] = {kRegular, kFallback, kIcons};

// Each order has exactly three entries, the count the loops in Make rely on.
const int* OrderOf(GlyphRole role) {
    switch (role) {
        case GlyphRole::Icon:
            return kIconOrder;
        case GlyphRole::TextRegular:
            return kRegularOrder;
        default:
            return kTextOrder;
    }
}
}  // namespace

GlyphAtlas::GlyphAtlas(const FontSettings& fonts, const std::filesystem::path& cacheFolder)
    : _pixels(static_cast<size_t>(kSize) * kSize, 0) {
    _faces.push_back(FontFace::Load(fonts.Text, "text"));
    _faces.push_back(FontFace::Load(fonts.Fallback, "fallback text"));
    _faces.push_back(FontFace::Load(fonts.Icons, "icon"));
    _faces.push_back(FontFace::Load(fonts.TextRegular, "regular text"));
    for (const FontFace& face : _faces) _scales.push_back(face.ScaleForHeight(kBakeHeight));
    _ascent = _faces[kText].Ascent(_scales[kText]);
    _descent = _faces[kText].Descent(_scales[kText]);
    // Made last, because CacheKey hashes the faces loaded above.
    _cache = std::make_unique<GlyphCache>(cacheFolder, CacheKey());
}

// Everything a glyph's bitmap depends on: the fonts' bytes, in face order, and the bake settings.
uint64_t GlyphAtlas::CacheKey() const {
    // FNV-1a's constants, applied to whole 64-bit values. Multiplying after each xor makes the
    // order count, so two fonts that swap places give another key.
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
    for (const FontFace& face : _faces) mix(face.ContentHash());
    // Whole thousandths of a pixel: 48 gives 48000, and a change below 0.001 may leave the key as
    // it was.
    mix(static_cast<uint64_t>(kBakeHeight * 1000));
    mix(kPadding);
    mix(kOnEdge);
    return h;
}

// Empty bitmaps are cached as well, so a space is not rendered again either.
GlyphBitmap GlyphAtlas::RenderSdf(int face, int glyph) {
    if (const GlyphBitmap* cached = _cache->Find(face, glyph)) return *cached;
    GlyphBitmap bitmap = _faces[static_cast<size_t>(face)].RenderSdf(
        glyph, _scales[static_cast<size_t>(face)], kPadding, kOnEdge);
    _cache->Add(face, glyph, bitmap);
    return bitmap;
}

const AtlasGlyph& GlyphAtlas::Get(char32_t codepoint, GlyphRole role) {
    // The role is part of the key because it decides the face. A code point asked for in two roles
    // is made and packed once for each.
    auto key = std::make_pair(static_cast<int>(role), codepoint);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    // Map nodes stay put and none is erased, so the returned reference lasts as long as the atlas.
    return _glyphs.emplace(key, Make(codepoint, role)).first->second;
}

AtlasGlyph GlyphAtlas::Make(char32_t codepoint, GlyphRole role) {
    AtlasGlyph g;
    const int* order = OrderOf(role);
    g.Face = order[0];
    for (int i = 0; i < 3; ++i) {
        int index = _faces[static_cast<size_t>(order[i])].FindGlyph(codepoint);
        // Index 0 is a font's own missing-glyph shape, so it counts as not found.
        if (index != 0) {
            g.Found = true;
            g.Face = order[i];
            g.Index = index;
            break;
        }
    }
    if (!g.Found) {
        // A code point no font has is drawn as the replacement character (DejaVu Sans has it), so
        // the player sees that something is missing; said once per code point.
        for (int i = 0; i < 3 && g.Index == 0; ++i) {
            // Found stays false even when the replacement is there. If no face has that either,
            // index 0 of the role's first face is used.
            const int index = _faces[static_cast<size_t>(order[i])].FindGlyph(kReplacement);
            if (index != 0) g.Face = order[i], g.Index = index;
        }
        if (_reportedMissing.insert(codepoint).second)
            Engine::Log::Warningf("GlyphAtlas: no font has U+{:04X}; it is drawn as U+FFFD",
                                  static_cast<uint32_t>(codepoint));
    }
    const FontFace& face = _faces[static_cast<size_t>(g.Face)];
    const float scale = _scales[static_cast<size_t>(g.Face)];
    g.Advance = face.Advance(g.Index, scale);
    GlyphBitmap bitmap = RenderSdf(g.Face, g.Index);
    // Returned with its advance set, so a blank still moves the pen.
    if (bitmap.Pixels.empty()) return g;

    int x = 0, y = 0;
    // The blank result is kept by Get, so this glyph is not tried again in this role; a smaller
    // new one may still fit.
    if (!Pack(bitmap.Width, bitmap.Height, x, y)) {
        if (!_reportedFull)
            Engine::Log::Errorf(
                "GlyphAtlas: the {0}x{0} glyph atlas is full; further new glyphs are drawn blank "
                "(raise GlyphAtlas::kSize)",
                kSize);
        _reportedFull = true;
        return g;
    }
    for (int row = 0; row < bitmap.Height; ++row)
        std::copy_n(&bitmap.Pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap.Width)],
                    bitmap.Width, &_pixels[static_cast<size_t>(y + row) * kSize + static_cast<size_t>(x)]);
    ++_revision;
    // Pixel edges become texture fractions: a glyph 30 wide at x = 1 spans 1/1024 to 31/1024.
    const float inv = 1.0f / static_cast<float>(kSize);
    g.HasBitmap = true;
    g.Uv = {static_cast<float>(x) * inv, static_cast<float>(y) * inv,
            static_cast<float>(x + bitmap.Width) * inv, static_cast<float>(y + bitmap.Height) * inv};
    g.Size = {static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)};
    g.Offset = {static_cast<float>(bitmap.OffsetX), static_cast<float>(bitmap.OffsetY)};
    return g;
}

// Shelf packing: glyphs fill a row left to right; a glyph that does not fit opens a new row.
bool GlyphAtlas::Pack(int width, int height, int& x, int& y) {
    constexpr int kGap = 1;
    // A glyph needs a gap on both sides, so 1022 is the largest side that fits.
    if (width + 2 * kGap > kSize || height + 2 * kGap > kSize) return false;
    // With _shelfX at 1000, a width of 30 needs 1031 and opens a new row; if the old one began at
    // 1 and was 50 high, the new one begins at 52.
    if (_shelfX + width + kGap > kSize) {
        _shelfY += _shelfHeight + kGap;
        _shelfX = kGap;
        _shelfHeight = 0;
    }
    if (_shelfY + height + kGap > kSize) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kGap;
    // The open row is the lowest one, so a taller glyph can still deepen it.
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

glm::vec3 GlyphAtlas::LineMetricsOf(GlyphRole role) const {
    const auto face = static_cast<size_t>(OrderOf(role)[0]);
    const float scale = _scales[face];
    return {_faces[face].Ascent(scale), _faces[face].Descent(scale), _faces[face].LineGap(scale)};
}

float GlyphAtlas::Kerning(const AtlasGlyph& left, const AtlasGlyph& right) const {
    if (left.Face != right.Face || !left.Found || !right.Found) return 0;
    return _faces[static_cast<size_t>(left.Face)].Kerning(left.Index, right.Index,
                                                          _scales[static_cast<size_t>(left.Face)]);
}

}  // namespace Liftwell::Render
