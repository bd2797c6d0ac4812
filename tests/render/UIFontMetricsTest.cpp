// The widgets' font measures over the renderer's atlas: labels measure, wrap and auto-size with the
// advances of the glyphs that are drawn.

#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "render/GlyphAtlas.h"
#include "render/UIFontMetrics.h"

namespace {

using namespace Liftwell::Render;
using Engine::UI::FontRole;

std::vector<Engine::UI::TextRun> Runs(const char32_t* text) {
    Engine::UI::TextRun run;
    run.Text = text;
    return {run};
}

TEST(UIFontMetrics, ScalesTheAtlasAdvancesAndLinesToTheSizeAsked) {
    GlyphAtlas atlas{FontSettings{}};
    UIFontMetrics metrics(atlas);
    for (FontRole role : {FontRole::Regular, FontRole::Bold, FontRole::Icon}) {
        const char32_t cp = role == FontRole::Icon ? 0xF005 : U'W';
        float at48 = metrics.Advance(role, cp, 48);
        EXPECT_GT(at48, 10) << static_cast<int>(role);
        EXPECT_FLOAT_EQ(metrics.Advance(role, cp, 96), 2 * at48);
        Engine::UI::LineMetrics line = metrics.Line(role, 48);
        // A size is the height from ascent to descent, as the atlas bakes it.
        EXPECT_NEAR(line.Ascent + line.Descent, 48, 0.5f);
        EXPECT_GE(line.LineHeight, line.Ascent + line.Descent - 0.01f);
    }
    // Bold and regular are two faces: the bold one is wider.
    EXPECT_GT(metrics.Advance(FontRole::Bold, U'm', 48), metrics.Advance(FontRole::Regular, U'm', 48));
}

TEST(UIFontMetrics, TextWrapsAndAutoSizesWithTheRealAdvances) {
    GlyphAtlas atlas{FontSettings{}};
    UIFontMetrics metrics(atlas);
    Engine::UI::TextLayoutSettings s;
    s.Font = FontRole::Bold;
    s.Size = 50;
    const auto runs = Runs(U"SORT EVERY FLOOR");
    float width = 0;
    for (char32_t c : runs[0].Text) width += metrics.Advance(FontRole::Bold, c, 50);

    Engine::UI::TextLayout wide;
    wide.Layout(runs, s, {width + 10, 200}, metrics);
    EXPECT_EQ(wide.Lines().size(), 1u);
    EXPECT_NEAR(wide.ContentSize().x, width, width * 0.03f) << "kerning moves it only a little";

    Engine::UI::TextLayout narrow;
    narrow.Layout(runs, s, {width * 0.75f, 400}, metrics);
    ASSERT_EQ(narrow.Lines().size(), 2u);
    EXPECT_EQ(narrow.Lines()[1].GlyphCount, 5u) << "FLOOR moves to the second line";
    EXPECT_FALSE(narrow.Overflows());

    s.Wrap = false;
    s.AutoSize = true;
    s.Size = 50;
    s.MinSize = 10;
    Engine::UI::TextLayout fitted;
    fitted.Layout(runs, s, {width / 2, 200}, metrics);
    EXPECT_LT(fitted.FontSize(), 27);
    EXPECT_GT(fitted.FontSize(), 20);
    EXPECT_FALSE(fitted.Overflows());
    EXPECT_LE(fitted.ContentSize().x, width / 2 + 0.01f);
}

}  // namespace
