#pragma once
// GlyphCache: the signed-distance bitmaps a GlyphAtlas rendered in earlier runs, kept in one file
// per set of fonts and bake settings (the file's name holds their hash), so a start renders only
// glyphs it has never drawn before. Read once when made; written back, whole and atomically, when it
// goes away if it gained glyphs. A missing, unreadable or damaged file is only a cold start: the
// glyphs are rendered again and the file is replaced. Owned by the GlyphAtlas.

#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>

#include "render/FontFace.h"

namespace Liftwell::Render {

class GlyphCache {
public:
    // `folder` empty: nothing is read or written (every glyph is a miss).
    GlyphCache(const std::filesystem::path& folder, uint64_t key);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The bitmap of glyph `glyph` of face `face`, or null when it was never cached. An empty bitmap
    // (no pixels) is a glyph with nothing to draw, such as a space.
    const GlyphBitmap* Find(int face, int glyph) const;
    void Add(int face, int glyph, const GlyphBitmap& bitmap);

    const std::filesystem::path& File() const { return _file; }

private:
    void Read();
    void Write() const;

    std::filesystem::path _file;
    std::map<std::pair<int, int>, GlyphBitmap> _glyphs;
    bool _changed = false;
};

}  // namespace Liftwell::Render
