/*
 * Checks the way from marked-up text to placed glyphs: the parser splits a string into coloured
 * runs, the layout breaks runs into aligned lines, and the text component caches that layout. Most
 * layout figures come from fake metrics in which each character advances half the font size, so
 * the expected widths can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/detail/RichText.h"

namespace {

using namespace UITest;

// Rebuilds one line from its range in the shared glyph array. Spaces produce no glyph, so "TAP TO"
// reads back as "TAPTO", and the narrowing to char limits this helper to ASCII text.
std::string Line(const TextLayout& layout, size_t i) {
    std::string s;
    const TextLine& l = layout.Lines()[i];
    for (uint32_t g = l.FirstGlyph; g < l.FirstGlyph + l.GlyphCount; ++g)
        s.push_back(static_cast<char>(layout.Glyphs()[g].CodePoint));
    return s;
}

TEST(RichText, ColourSpansBecomeRunsAndEverythingElseStaysText) {
    auto runs = Detail::ParseRichText("GET <color=#FF0000FF>500</color> COINS");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].Text, U"500");
    EXPECT_TRUE(runs[1].HasColor);
    EXPECT_EQ(runs[1].Color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(runs[2].HasColor);

    // The inner close tag returns to the outer colour, and the outer span simply runs to the end
    // of the text. The alpha byte 80 is 128 in hexadecimal, hence 128 / 255.
    auto nested = Detail::ParseRichText("<color=#00FF00>a<color=#0000FF80>b</color>c");  // left open
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_EQ(nested[1].Color, glm::vec4(0, 0, 1, 128 / 255.0f));
    EXPECT_EQ(nested[2].Color, glm::vec4(0, 1, 0, 1)) << "back to the outer colour";

    // Malformed tags and other markup are shown as written.
    for (std::string text :
         {"<color=#GG0000>x</color>", "a < b", "</color>", "<color=#FF00>x", "<b>bold</b>"}) {
        // The runs are joined before comparing, so the check holds however the parser splits the
        // text. Copying it char by char into UTF-32 works because the samples are ASCII.
        std::u32string all;
        for (auto& run : Detail::ParseRichText(text)) all += run.Text;
        EXPECT_EQ(all, std::u32string(text.begin(), text.end())) << text;
    }
}

TEST(RichText, ParsingIntoUsedRunsGivesWhatAFreshParseGives) {
    // A label's runs are reused from one text to the next: nothing of the old text may stay.
    std::vector<TextRun> runs;
    // The order matters: three runs shrink to one, a coloured run follows a plain one, and empty
    // text comes before the last, so leftover runs, text or colours would show.
    for (std::string text :
         {"GET <color=#FF0000FF>500</color> COINS", "+17", "<color=#00FF00>a</color>", "", "b"}) {
        Detail::ParseRichText(text, runs);
        std::vector<TextRun> fresh = Detail::ParseRichText(text);
        ASSERT_EQ(runs.size(), fresh.size()) << text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].Text, fresh[i].Text) << text;
            EXPECT_EQ(runs[i].HasColor, fresh[i].HasColor) << text;
            EXPECT_EQ(runs[i].Color, fresh[i].Color) << text;
        }
    }
}

TEST(Text, PlainTextDropsTheTagsAndKeepsUtf8) {
    UIFixture ui;
    auto& text = UIFixture::Box(*ui.canvasNode, "T", {0, 0}, {500, 100}).GetNode().AddComponent<Text>();
    // The bytes C3 A9 are the UTF-8 form of U+00E9: PlainText() gives them back as they are, while
    // the runs hold the single decoded code point.
    text.SetText("<color=#FFFFFFFF>Caf\xC3\xA9</color> +<color=#FF0000FF>5</color>");
    EXPECT_EQ(text.PlainText(), "Caf\xC3\xA9 +5");
    EXPECT_EQ(text.Runs()[0].Text, U"Caf\u00E9");
}

TEST(TextLayout, WrapsAtSpacesBreaksLongWordsAndKeepsNewlines) {
    FakeFontMetrics metrics;  // 10 px per letter at size 20: ten letters to a 100 px line
    TextLayoutSettings s;
    s.Size = 20;
    TextLayout layout;
    layout.Layout({{U"TAP TO PLAY NOW"}}, s, {100, 200}, metrics);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(Line(layout, 0), "TAPTO");
    // Six characters, the inner space included, take 60 px; adding " PLAY" would make 110, over
    // the 100 limit. The space at the break is not counted in the width.
    EXPECT_FLOAT_EQ(layout.Lines()[0].Width, 60);
    EXPECT_EQ(Line(layout, 1), "PLAYNOW");
    EXPECT_FALSE(layout.Overflows());

    layout.Layout({{U"ABCDEFGHIJKLMN"}}, s, {100, 200}, metrics);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(Line(layout, 0), "ABCDEFGHIJ");
    EXPECT_EQ(Line(layout, 1), "KLMN");

    layout.Layout({{U"A\nB"}}, s, {100, 200}, metrics);
    EXPECT_EQ(layout.Lines().size(), 2u);

    // Without wrapping, the 15 characters need 150 px on one line, which overflows the 100 px box.
    s.Wrap = false;
    layout.Layout({{U"TAP TO PLAY NOW"}}, s, {100, 200}, metrics);
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_TRUE(layout.Overflows());
}

TEST(TextLayout, AlignsNineWays) {
    FakeFontMetrics metrics;  // "AB" at 20: 20 wide, 20 tall (ascent 16, descent 4): centred at 40..60
    struct Case {
        TextAlignment alignment;
        float x, baseline;
    };
    // The block is ascent plus descent, 20 high, not the 24 line height. At the top the baseline
    // is 100 - 16 = 84, in the middle 40 + 4 = 44 and at the bottom 4.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 84},     {TextAlignment::UpperCenter, 40, 84},
        {TextAlignment::UpperRight, 80, 84},   {TextAlignment::MiddleLeft, 0, 44},
        {TextAlignment::MiddleCenter, 40, 44}, {TextAlignment::MiddleRight, 80, 44},
        {TextAlignment::LowerLeft, 0, 4},      {TextAlignment::LowerCenter, 40, 4},
        {TextAlignment::LowerRight, 80, 4},
    };
    for (const Case& c : cases) {
        TextLayoutSettings s;
        s.Size = 20;
        s.Alignment = c.alignment;
        TextLayout layout;
        layout.Layout({{U"AB"}}, s, {100, 100}, metrics);
        EXPECT_FLOAT_EQ(layout.Glyphs()[0].Position.x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.Glyphs()[0].Position.y, c.baseline) << static_cast<int>(c.alignment);
    }
}

TEST(TextLayout, AutoSizeShrinksToTheLargestSizeThatFitsButNotBelowTheMinimum) {
    FakeFontMetrics metrics;
    TextLayoutSettings s;
    s.Size = 60;
    s.AutoSize = true;
    s.MinSize = 20;
    s.Wrap = false;
    TextLayout layout;
    layout.Layout({{U"LEVEL 10"}}, s, {200, 100}, metrics);  // 8 letters: fits when 4 × size <= 200
    EXPECT_FLOAT_EQ(layout.FontSize(), 50);
    EXPECT_FALSE(layout.Overflows());

    // At the minimum size of 20 the 24 characters still take 240 px, more than the 200 available,
    // so the text is left overflowing.
    layout.Layout({{U"A VERY LONG TITLE INDEED"}}, s, {200, 100}, metrics);
    EXPECT_FLOAT_EQ(layout.FontSize(), 20) << "stops at the minimum";
    EXPECT_TRUE(layout.Overflows());
}

TEST(Text, LayoutIsCachedUntilTextSettingsOrRectChange) {
    UIFixture ui;
    FakeFontMetrics metrics;
    RectTransform& rect = UIFixture::Box(*ui.canvasNode, "T", {0, 0}, {200, 100});
    auto& text = rect.GetNode().AddComponent<Text>();
    text.SetText("HELLO");
    text.Layout(metrics);
    text.Layout(metrics);
    EXPECT_EQ(text.LayoutCount(), 1u);
    // The layout depends on the size of the rect, not on its place, so the cached one stays valid
    // here.
    rect.SetAnchoredPosition({50, 50});  // moving is not resizing
    text.Layout(metrics);
    EXPECT_EQ(text.LayoutCount(), 1u);
    text.SetText("HELLO");  // same text
    text.Layout(metrics);
    EXPECT_EQ(text.LayoutCount(), 1u);
    rect.SetSizeDelta({300, 100});
    text.Layout(metrics);
    EXPECT_EQ(text.LayoutCount(), 2u);
    // Bold selects another font role, whose advances may differ, so the next Layout() call has to
    // run again although text and rect are the same.
    text.SetBold(true);
    EXPECT_EQ(text.Layout(metrics).Glyphs().size(), 5u);
    EXPECT_EQ(text.LayoutCount(), 3u);
    EXPECT_EQ(text.EffectiveFont(), FontRole::Bold);
}

}  // namespace
