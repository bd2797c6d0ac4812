#pragma once
// GlyphAtlas: signed-distance glyphs of the fonts packed into one single-channel texture image
// on the CPU, added on first use. Text looks in Quicksand (bold, or its regular weight for
// TextRegular), then DejaVu Sans, then Font Awesome; icons in the opposite order, so every code point any
// font has is drawn from one of them. The GL side uploads Pixels() whenever Revision() moves. Owned by the
// Renderer (or a test); needs no GL.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "render/FontFace.h"
#include "render/FontSettings.h"
#include "render/GlyphCache.h"

namespace Liftwell::Render {

enum class GlyphRole { Text = 0, Icon = 1, TextRegular = 2 };

struct AtlasGlyph {
    bool Found = false;      // some font has this code point
    bool HasBitmap = false;  // false for blanks (a space) and when the atlas is full
    glm::vec4 Uv{0};         // left, top, right, bottom in the texture, 0 … 1
    glm::vec2 Size{0};       // bitmap size, pixels at the bake height
    glm::vec2 Offset{0};     // bitmap top-left from the pen on the baseline, pixels, y down
    float Advance = 0;       // pixels at the bake height
    int Face = 0;            // index into the faces: 0 text, 1 fallback, 2 icons, 3 regular text
    int Index = 0;           // glyph index within that face
};

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr float kBakeHeight = 48;             // pixels from ascent to descent when rasterised
    static constexpr int kPadding = 6;                   // distance falloff around each outline, pixels
    static constexpr unsigned char kOnEdge = 128;        // the field's value on an outline
    static constexpr char32_t kReplacement = U'\uFFFD';  // drawn for a code point no font has

    // Loads the fonts; throws naming a missing font and its Debian package. With a `cacheFolder`,
    // glyphs rendered by earlier runs are read from there and new ones added (see GlyphCache).
    explicit GlyphAtlas(const FontSettings& fonts, const std::filesystem::path& cacheFolder = {});

    const AtlasGlyph& Get(char32_t codepoint, GlyphRole role = GlyphRole::Text);
    // Extra advance between two glyphs of one face, pixels at the bake height.
    float Kerning(const AtlasGlyph& left, const AtlasGlyph& right) const;
    // The text face's ascent and descent (negative), pixels at the bake height.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    // The ascent, descent (negative) and line gap of the first face a role looks in, pixels at the
    // bake height.
    glm::vec3 LineMetricsOf(GlyphRole role) const;
    const std::string& FaceName(int face) const { return _faces[static_cast<size_t>(face)].Name(); }

    const std::vector<unsigned char>& Pixels() const { return _pixels; }
    int Revision() const { return _revision; }
    static float SdfEdge() { return static_cast<float>(kOnEdge) / 255.0f; }

private:
    AtlasGlyph Make(char32_t codepoint, GlyphRole role);
    bool Pack(int width, int height, int& x, int& y);
    GlyphBitmap RenderSdf(int face, int glyph);
    uint64_t CacheKey() const;

    std::vector<FontFace> _faces;
    std::vector<float> _scales;
    std::map<std::pair<int, char32_t>, AtlasGlyph> _glyphs;
    std::vector<unsigned char> _pixels;
    int _revision = 0;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    bool _reportedFull = false;
    std::set<char32_t> _reportedMissing;
    float _ascent = 0, _descent = 0;
    std::unique_ptr<GlyphCache> _cache;
};

}  // namespace Liftwell::Render
