// The fonts on the system: every glyph the game shows comes from one of them, and a missing font
// says which file and which package.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/TextResources.h"
#include "game/flow/services/lang/LanguageXmlReader.h"
#include "game/flow/services/lang/Localizer.h"
#include "render/GlyphAtlas.h"
#include "render/TextLayout.h"

namespace {

using namespace Liftwell::Render;

TEST(Fonts, AMissingFontNamesTheFileAndThePackage) {
    FontSettings fonts;
    // Replaces the icon font and leaves the others at their defaults, so the error has to be about
    // this file. The second string is the package that the message should suggest.
    fonts.Icons = {"/nonexistent/fontawesome-webfont.ttf", "fonts-font-awesome"};
    try {
        // The fonts are opened in the constructor, so the failure shows here and not at the first
        // glyph.
        GlyphAtlas atlas(fonts);
        FAIL() << "a missing font file was accepted";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("/nonexistent/fontawesome-webfont.ttf"), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-font-awesome"), std::string::npos) << message;
    }
}

TEST(Fonts, AFileThatIsNotAFontIsRefused) {
    FontSettings fonts;
    // A file that exists but holds JSON, so the refusal comes from reading it as a font and not
    // from failing to find it.
    fonts.Text = {LIFTWELL_FIXTURES_DIR "/render/framed-building.json", "fonts-quicksand"};
    EXPECT_THROW(GlyphAtlas{fonts}, std::runtime_error);
}

TEST(Fonts, EveryGlyphTheGameShowsIsFound) {
    GlyphAtlas atlas{FontSettings{}};
    for (char32_t c : std::u32string(U"LEVEL 0123456789 MOVES Advertisement s left ?\u221E")) {
        const AtlasGlyph& g = atlas.Get(c);
        EXPECT_TRUE(g.Found) << "U+" << std::hex << static_cast<unsigned>(c);
        // A space has an advance but nothing to draw, so it must be found yet is excused from
        // having a bitmap.
        if (c != U' ') {
            EXPECT_TRUE(g.HasBitmap) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    // Text comes from Quicksand; the infinity sign from whichever font has it.
    EXPECT_EQ(atlas.FaceName(atlas.Get(U'L').Face), "Quicksand-Bold.ttf");
    // The category symbols, the lock and the advertisement's icon come from Font Awesome.
    for (char32_t icon : {0xF004, 0xF185, 0xF005, 0xF06C, 0xF2DC, 0xF186, 0xF219, 0xF001, 0xF1BB, 0xF0E7,
                          0xF024, 0xF0F3, 0xF128, 0xF023, 0xF144}) {
        // The role is passed because the default one looks in the text fonts first, and the face
        // check below expects the icon font.
        const AtlasGlyph& g = atlas.Get(icon, GlyphRole::Icon);
        EXPECT_TRUE(g.Found && g.HasBitmap) << "U+" << std::hex << static_cast<unsigned>(icon);
        EXPECT_EQ(atlas.FaceName(g.Face), "fontawesome-webfont.ttf");
    }
}

TEST(Fonts, ACodePointNoFontHasIsDrawnAsTheReplacementAndLoggedOnce) {
    GlyphAtlas atlas{FontSettings{}};
    // Capturing begins after the atlas is built, so messages from loading the fonts are not in the
    // log.
    Engine::CaptureLog log;
    // The reference is read again after the next Get, so glyphs already handed out must stay valid
    // while the atlas adds more.
    const AtlasGlyph& g = atlas.Get(0x10FFFD);
    EXPECT_FALSE(g.Found);
    EXPECT_TRUE(g.HasBitmap) << "a missing character must be visible, not dropped";
    EXPECT_GT(g.Advance, 0.0f);
    const AtlasGlyph& replacement = atlas.Get(U'\uFFFD');
    // The missing character shares face and glyph index with U+FFFD, which shows that it is drawn
    // as that glyph and not as an empty box of its own.
    EXPECT_EQ(g.Face, replacement.Face);
    EXPECT_EQ(g.Index, replacement.Index);
    // The four bytes are the UTF-8 form of U+10FFFD, so layout meets the same missing character
    // and must give it some width.
    EXPECT_GT(TextLayout::Measure(atlas, "\xF4\x8F\xBF\xBD", 40), 0.0f);
    // A third request, now in another weight. The warning is kept per code point and not per role,
    // so the count below stays at 1.
    atlas.Get(0x10FFFD, GlyphRole::TextRegular);
    EXPECT_EQ(log.Count("no font has U+10FFFD"), 1);
}

// Every character of the shipped language files is drawn from a font, in both text weights.
TEST(Fonts, EveryCharacterOfTheLanguageFilesIsFound) {
    GlyphAtlas atlas{FontSettings{}};
    Engine::TextResources resources;
    Halvex::Lang::Localizer::MountContent(resources, LIFTWELL_CONTENT_DIR);
    int checked = 0;
    for (Halvex::Lang::Language lang : Halvex::Lang::kAllLanguages) {
        // A language without a file is skipped, but one whose file exists must also parse, or the
        // assertion below stops the test.
        if (!Halvex::Lang::LanguageXmlReader::IssetLangFile(resources, Halvex::Lang::Localizer::rootPath,
                                                            lang))
            continue;
        auto table =
            Halvex::Lang::LanguageXmlReader::Read(resources, Halvex::Lang::Localizer::rootPath, lang);
        ASSERT_TRUE(table) << Halvex::Lang::ToString(lang);
        for (const auto& [key, text] : *table)
            for (char32_t c : TextLayout::DecodeUtf8(text)) {
                ++checked;
                // Both weights are asked because each has its own font, and a character found in
                // one may be missing from the other.
                for (GlyphRole role : {GlyphRole::Text, GlyphRole::TextRegular})
                    EXPECT_TRUE(atlas.Get(c, role).Found) << Halvex::Lang::ToString(lang) << " " << key
                                                          << ": U+" << std::hex << static_cast<unsigned>(c);
            }
    }
    // Guards against an empty pass: if no language file were found, the loops would check nothing
    // and still succeed.
    EXPECT_GT(checked, 0);
    // Cyrillic comes from the fallback: Quicksand has none.
    EXPECT_EQ(atlas.FaceName(atlas.Get(U'\u0416').Face), "DejaVuSans-Bold.ttf");
}

TEST(TextLayout, DecodesUtf8AndReplacesWhatIsMalformed) {
    EXPECT_EQ(TextLayout::DecodeUtf8("MOVES \u221E"), U"MOVES \u221E");
    // C3 A9 decodes to U+00E9, while the last C3 lacks its second byte and becomes one replacement
    // character.
    EXPECT_EQ(TextLayout::DecodeUtf8("\xC3\xA9t\xC3"), U"\u00E9t\uFFFD");  // cut short at the end
    EXPECT_EQ(TextLayout::DecodeUtf8("a\x80z"), U"a\uFFFDz");              // a stray continuation byte
    // E2 needs two continuation bytes but finds 88 and then 'x'. E2 is replaced and decoding
    // resumes at the very next byte, so 88 is replaced as a stray and 'x' survives.
    EXPECT_EQ(TextLayout::DecodeUtf8("\xE2\x88x"), U"\uFFFD\uFFFDx");      // a broken three-byte sequence
}

TEST(TextLayout, WiderTextMeasuresWiderAndSizeScales) {
    GlyphAtlas atlas{FontSettings{}};
    float one = TextLayout::Measure(atlas, "MOVES 8", 40);
    EXPECT_GT(TextLayout::Measure(atlas, "MOVES 88", 40), one);
    // Doubling the size from 40 to 80 should double the width. The tolerance of one percent of the
    // smaller width leaves room for rounding.
    EXPECT_NEAR(TextLayout::Measure(atlas, "MOVES 8", 80), 2 * one, 0.01f * one);
}

}  // namespace
