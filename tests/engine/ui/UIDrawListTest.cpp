#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace {

using namespace UITest;

TEST(UIDrawList, CanvasesInSortingOrderItemsInTreeOrderWithGroupAlphaAndClips) {
    UIFixture ui;
    FakeFontMetrics metrics;
    Node& over = ui.world.CreateNode("Over");
    over.AddComponent<Canvas>().SortingOrder = 10;
    UIFixture::BoxImage(over, "Top", {0, 0}, {10, 10});
    ui.world.GetScreen().SetSize(540, 960);

    Image& panel = UIFixture::BoxImage(*ui.canvasNode, "Panel", {100, 100}, {400, 400});
    panel.SetColor({1, 0, 0, 1});
    panel.GetNode().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.GetNode().AddComponent<RectMask>();
    Image& inner = UIFixture::BoxImage(panel.GetNode(), "Inner", {0, 0}, {50, 50});
    inner.GetNode().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Text& label =
        UIFixture::Box(panel.GetNode(), "Label", {0, 300}, {400, 100}).GetNode().AddComponent<Text>();
    label.SetText("A<color=#00FF00FF>B</color>");
    label.SetFontSize(20);

    UIDrawList list;
    list.Collect(ui.world, metrics);
    ASSERT_EQ(list.Canvases.size(), 2u);
    EXPECT_EQ(list.Canvases[0].Source, ui.canvas);
    EXPECT_EQ(list.Canvases[1].SortingOrder, 10);
    EXPECT_FLOAT_EQ(list.Canvases[0].ScaleFactor, 0.5f);

    ASSERT_EQ(list.Shapes.size(), 3u);
    EXPECT_FLOAT_EQ(list.Shapes[0].Color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.Shapes[1].Color.a, 0.25f) << "nested groups multiply";
    EXPECT_EQ(list.Shapes[1].Corners[2], glm::vec2(150, 150));
    ASSERT_EQ(list.Runs.size(), 2u);
    EXPECT_EQ(list.Runs[1].Color, glm::vec4(0, 1, 0, 0.5f));
    ASSERT_EQ(list.Clips.size(), 1u);
    EXPECT_EQ(list.Clips[0], UIRect::FromMinMax({100, 100}, {500, 500}));
    EXPECT_EQ(list.Items[0].Clip, -1) << "the mask's own graphic is not clipped";
    EXPECT_EQ(list.Items[1].Clip, 0);
    // Batches: panel (shape, unclipped), inner (shape, clipped), two glyph runs (one batch), top canvas.
    ASSERT_EQ(list.Batches.size(), 4u);
    EXPECT_EQ(list.Batches[2].Material, UIMaterial::GlyphsRegular);
    EXPECT_EQ(list.Batches[2].ItemCount, 2u);

    // A group faded out draws nothing below it.
    panel.GetNode().GetComponent<CanvasGroup>()->SetAlpha(0);
    list.Collect(ui.world, metrics);
    EXPECT_EQ(list.Shapes.size(), 1u);
}

}  // namespace
