#include <gtest/gtest.h>

#include <string>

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

// Rows of a label on a button face, side by side: faces that overlap nothing join one shape batch
// and labels one glyph batch, but a label still draws after the face below it, and a face laid
// over an earlier label draws after that label. Collecting the same screen again gives the same.
TEST(UIDrawList, BatchesByMaterialWhereNothingOverlapsAndKeepsTreeOrderWhereItDoes) {
    UIFixture ui;
    FakeFontMetrics metrics;
    for (int i = 0; i < 3; ++i) {
        Image& face =
            UIFixture::BoxImage(*ui.canvasNode, "Face" + std::to_string(i), {i * 300.0f, 0}, {200, 100});
        Text& label =
            UIFixture::Box(face.GetNode(), "Label", {0, 0}, {200, 100}).GetNode().AddComponent<Text>();
        label.SetText("GO");
        label.SetFontSize(20);
    }
    UIDrawList list;
    list.Collect(ui.world, metrics);
    ASSERT_EQ(list.Batches.size(), 2u) << "three faces, then three labels";
    EXPECT_EQ(list.Batches[0].Material, UIMaterial::Shape);
    EXPECT_EQ(list.Batches[0].ItemCount, 3u);
    EXPECT_EQ(list.Batches[1].ItemCount, 3u);

    // A cover over the first label must draw after it: a third batch.
    UIFixture::BoxImage(*ui.canvasNode, "Cover", {0, 0}, {200, 100});
    list.Collect(ui.world, metrics);
    ASSERT_EQ(list.Batches.size(), 3u);
    EXPECT_EQ(list.Batches[2].Material, UIMaterial::Shape);
    EXPECT_EQ(list.Batches[2].ItemCount, 1u);
    const size_t first = list.Items.size();
    list.Collect(ui.world, metrics);
    EXPECT_EQ(list.Items.size(), first);
    EXPECT_EQ(list.Batches.size(), 3u) << "a steady screen batches as it did";
}

}  // namespace
