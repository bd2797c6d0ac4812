// The glyph cache: an atlas made over it draws exactly what one rendering every glyph afresh draws,
// and a damaged or foreign cache file is only a cold start.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "render/GlyphAtlas.h"
#include "render/GlyphCache.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using namespace Liftwell::Render;

const std::u32string kSample = U"LEVEL 07 Ýç€Ж\uF005 ";  // letters, fallback and icon glyphs, a space

std::vector<unsigned char> AtlasPixels(const std::filesystem::path& cache) {
    GlyphAtlas atlas(FontSettings{}, cache);
    for (char32_t c : kSample) atlas.Get(c, c == U'\uF005' ? GlyphRole::Icon : GlyphRole::Text);
    return atlas.Pixels();
}

TEST(GlyphCache, AnAtlasOverTheCacheDrawsWhatAFreshOneDraws) {
    LiftwellTests::TempFolder folder;
    const std::vector<unsigned char> fresh = AtlasPixels({});
    EXPECT_EQ(AtlasPixels(folder.Path()), fresh);  // cold: renders and fills the cache
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EQ(AtlasPixels(folder.Path()), fresh);  // warm: every glyph read back
}

TEST(GlyphCache, KeepsBitmapsPerKeyAndEmptyOnesToo) {
    LiftwellTests::TempFolder folder;
    const GlyphBitmap drawn{2, 3, -1, 4, {1, 2, 3, 4, 5, 6}};
    {
        GlyphCache cache(folder.Path(), 7);
        cache.Add(0, 41, drawn);
        cache.Add(2, 3, GlyphBitmap{});
    }
    GlyphCache same(folder.Path(), 7);
    ASSERT_NE(same.Find(0, 41), nullptr);
    EXPECT_EQ(same.Find(0, 41)->Pixels, drawn.Pixels);
    EXPECT_EQ(same.Find(0, 41)->OffsetX, -1);
    EXPECT_EQ(same.Find(0, 41)->OffsetY, 4);
    ASSERT_NE(same.Find(2, 3), nullptr);
    EXPECT_TRUE(same.Find(2, 3)->Pixels.empty());
    EXPECT_EQ(same.Find(1, 41), nullptr);
    EXPECT_EQ(GlyphCache(folder.Path(), 8).Find(0, 41), nullptr);  // other fonts, other file
    EXPECT_EQ(GlyphCache({}, 7).Find(0, 41), nullptr);             // no folder: no cache
}

TEST(GlyphCache, ADamagedFileIsAColdStartAndIsReplaced) {
    LiftwellTests::TempFolder folder;
    std::filesystem::path file;
    {
        GlyphCache cache(folder.Path(), 1);
        cache.Add(0, 5, GlyphBitmap{1, 1, 0, 0, {9}});
        file = cache.File();
    }
    const std::string whole = LiftwellTests::ReadBytes(file);
    for (const std::string& bad : {std::string("not a cache"), whole.substr(0, whole.size() - 1),
                                   whole.substr(0, 8) + std::string(24, '\xff')}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
        {
            GlyphCache cache(folder.Path(), 1);
            EXPECT_EQ(cache.Find(0, 5), nullptr);
            cache.Add(0, 6, GlyphBitmap{1, 1, 0, 0, {8}});
        }
        GlyphCache again(folder.Path(), 1);
        ASSERT_NE(again.Find(0, 6), nullptr);
        EXPECT_EQ(again.Find(0, 6)->Pixels, std::vector<unsigned char>{8});
    }
}

}  // namespace
