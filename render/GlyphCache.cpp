/*
 * Keeps glyph bitmaps in a map that is loaded from one file by the constructor and saved by the
 * destructor. Find and Add touch only the map. The file is the 8-byte magic, then for each glyph
 * six 32-bit integers and width times height bytes of pixels. Read accepts a file whole or not at
 * all.
 */
#include "render/GlyphCache.h"

#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Liftwell::Render {

namespace {
// Bumped whenever the layout below or the way glyphs are rendered changes.
constexpr char kMagic[8] = {'L', 'W', 'G', 'L', 'Y', 'P', 'H', '1'};
constexpr int kFields = 6;      // face, glyph, width, height, offset x, offset y
// Checked before the pixels are allocated, so a damaged size can ask for at most 1024 x 1024
// bytes.
constexpr int kMaxSide = 1024;  // no glyph is larger than the atlas itself

// Bytes go out in the machine's own order, and Read copies them back the same way.
void PutInt(std::vector<char>& out, int32_t v) {
    char bytes[4];
    std::memcpy(bytes, &v, 4);
    out.insert(out.end(), bytes, bytes + 4);
}
}  // namespace

GlyphCache::GlyphCache(const std::filesystem::path& folder, uint64_t key) {
    // An empty _file then marks the cache as off: Add stores nothing and the destructor writes
    // nothing.
    if (folder.empty()) return;
    _file = folder / fmt::format("glyphs-{:016x}.bin", key);
    Read();
}

GlyphCache::~GlyphCache() {
    if (_changed && !_file.empty()) Write();
}

const GlyphBitmap* GlyphCache::Find(int face, int glyph) const {
    auto it = _glyphs.find({face, glyph});
    return it == _glyphs.end() ? nullptr : &it->second;
}

void GlyphCache::Add(int face, int glyph, const GlyphBitmap& bitmap) {
    if (_file.empty()) return;
    _glyphs.insert_or_assign({face, glyph}, bitmap);
    _changed = true;
}

void GlyphCache::Read() {
    std::ifstream in(_file, std::ios::binary);
    if (!in) return;  // a first start
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = 0;
    auto take = [&](void* to, size_t n) {
        // `at` never passes the end, so the subtraction cannot wrap; a failed take leaves it where
        // it was.
        if (data.size() - at < n) return false;
        if (n > 0) std::memcpy(to, data.data() + at, n);  // an empty glyph has no pixels to copy into
        at += n;
        return true;
    };
    char magic[8];
    if (!take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) {
        Engine::Log::Warningf("GlyphCache: {} is not a glyph cache; the glyphs are rendered again",
                              _file.string());
        return;
    }
    // Filled aside, so a fault halfway through the file leaves _glyphs empty rather than partly
    // loaded.
    std::map<std::pair<int, int>, GlyphBitmap> glyphs;
    while (at < data.size()) {
        std::array<int32_t, kFields> f{};
        GlyphBitmap b;
        const bool ok =
            take(f.data(), sizeof f) && f[2] >= 0 && f[3] >= 0 && f[2] <= kMaxSide && f[3] <= kMaxSide;
        if (ok) {
            b.Width = f[2], b.Height = f[3], b.OffsetX = f[4], b.OffsetY = f[5];
            b.Pixels.resize(static_cast<size_t>(b.Width) * static_cast<size_t>(b.Height));
        }
        // A 20 x 30 glyph takes 24 bytes of fields and 600 of pixels; if fewer remain, the file is
        // refused.
        if (!ok || !take(b.Pixels.data(), b.Pixels.size())) {
            Engine::Log::Warningf("GlyphCache: {} is cut short or damaged; the glyphs are rendered again",
                                  _file.string());
            return;
        }
        glyphs.insert_or_assign({f[0], f[1]}, std::move(b));
    }
    // _changed stays false, so a run that adds no glyph leaves the file alone.
    _glyphs = std::move(glyphs);
}

void GlyphCache::Write() const {
    std::vector<char> out(kMagic, kMagic + sizeof kMagic);
    for (const auto& [key, b] : _glyphs) {
        // The same order as the indices f[0] to f[5] in Read; change both together.
        for (int32_t v : {key.first, key.second, b.Width, b.Height, b.OffsetX, b.OffsetY}) PutInt(out, v);
        out.insert(out.end(), b.Pixels.begin(), b.Pixels.end());
    }
    // Written beside and renamed over, so a reader (another run at the same time) sees the old file
    // or the new one, never half of one.
    std::error_code ec;
    // An error here is not checked, as it shows when the temporary file cannot be written.
    std::filesystem::create_directories(_file.parent_path(), ec);
    // The process id keeps two runs from writing the same temporary file.
    const std::filesystem::path temporary = _file.string() + fmt::format(".{}.tmp", ::getpid());
    {
        // The inner block closes the file before it is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file.good()) {
            file.close();
            std::filesystem::remove(temporary, ec);
            Engine::Log::Debug(fmt::format(
                "GlyphCache: cannot write {}; glyphs are rendered afresh next time", _file.string()));
            return;
        }
    }
    // The last run to finish wins; glyphs only another run added are rendered again later.
    std::filesystem::rename(temporary, _file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        Engine::Log::Debug(fmt::format("GlyphCache: cannot replace {}; glyphs are rendered afresh next time",
                                       _file.string()));
    }
}

}  // namespace Liftwell::Render
