/*
 * Checks where vertical and horizontal layout groups place their children, how they size
 * themselves to them, and when they lay out again. Most expectations start from one column of
 * three rows, 50, 100 and 150 high, and change a single setting at a time. Rectangles are read
 * straight after a change, so reading one has to bring the layout up to date first.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace UITest;

struct Column : UIFixture {
    RectTransform* group;
    VerticalLayoutGroup* layout;
    std::vector<RectTransform*> rows;
    Column() {
        group = &UIFixture::Box(*canvasNode, "Column", {100, 100}, {400, 1000});
        layout = &group->GetNode().AddComponent<VerticalLayoutGroup>();
        // The order is left, right, top, bottom, as the expected edges show: rows start at x 110,
        // and bottom-right alignment ends at x 480 and y 140.
        layout->SetPadding({10, 20, 30, 40});
        layout->SetSpacing(5);
        for (int i = 0; i < 3; ++i) {
            auto& r = group->GetNode().AddChild("Row" + std::to_string(i)).AddComponent<RectTransform>();
            r.SetSizeDelta({100, 50.0f * static_cast<float>(i + 1)});
            rows.push_back(&r);
        }
    }
};

TEST(LayoutGroup, StacksChildrenTopDownInsideThePadding) {
    Column ui;
    // Top of the column at 1100; padding top 30.
    EXPECT_EQ(ui.rows[0]->CanvasRect(), UIRect::FromMinMax({110, 1020}, {210, 1070}));
    // The first row ends at 1020; 5 of spacing puts this top at 1015, and its height of 100 puts
    // the bottom at 915.
    EXPECT_EQ(ui.rows[1]->CanvasRect(), UIRect::FromMinMax({110, 915}, {210, 1015}));
    EXPECT_EQ(ui.rows[2]->CanvasRect(), UIRect::FromMinMax({110, 760}, {210, 910}));

    ui.layout->SetChildAlignment(TextAlignment::LowerRight);
    EXPECT_EQ(ui.rows[2]->CanvasRect().Min(), glm::vec2(480 - 100, 140)) << "bottom-right inside the padding";

    ui.layout->SetChildAlignment(TextAlignment::UpperLeft);
    ui.rows[1]->GetNode().SetActive(false);
    // Directly below the first row: 1070 - 50 - 5 = 1015, with neither height nor spacing counted
    // for the hidden one.
    EXPECT_EQ(ui.rows[2]->CanvasRect().Max().y, 1015) << "an inactive child takes no room";
}

TEST(LayoutGroup, ControlsChildSizesAndFitsItselfToThem) {
    Column ui;
    ui.layout->SetControlChildWidth(true);
    EXPECT_EQ(ui.rows[0]->CanvasRect().Width(), 400 - 30);
    ui.layout->SetFitToChildren(true);
    // 50 + 100 + 150 + 2 × 5 spacing + 30 + 40 padding.
    EXPECT_FLOAT_EQ(ui.group->CanvasRect().Height(), 380);
    ui.rows[0]->SetSizeDelta({100, 150});  // a child grew: the column follows
    // The first row grew from 50 to 150, so the height goes from 380 to 480.
    EXPECT_FLOAT_EQ(ui.group->CanvasRect().Height(), 480);

    auto& row = UIFixture::Box(*ui.canvasNode, "Row", {0, 0}, {700, 100});
    auto& h = row.GetNode().AddComponent<HorizontalLayoutGroup>();
    h.SetSpacing(10);
    h.SetControlChildWidth(true);
    h.SetControlChildHeight(true);
    RectTransform& a = row.GetNode().AddChild("A").AddComponent<RectTransform>();
    RectTransform& b = row.GetNode().AddChild("B").AddComponent<RectTransform>();
    // The children share what the spacing leaves: (700 - 10) / 2 = 345 each, with the full height
    // of 100.
    EXPECT_EQ(a.CanvasRect(), UIRect::FromMinMax({0, 0}, {345, 100}));
    EXPECT_EQ(b.CanvasRect(), UIRect::FromMinMax({355, 0}, {700, 100}));
}

TEST(LayoutGroup, LaysOutOnlyWhenSomethingItDependsOnChanged) {
    Column ui;
    // Settles the layout first, so that the counts read next do not include the initial pass.
    for (auto* r : ui.rows) r->Refresh();
    uint64_t count = ui.layout->LayoutCount();
    uint64_t rowLayouts = ui.rows[0]->LayoutCount();
    for (int i = 0; i < 5; ++i)
        for (auto* r : ui.rows) r->Refresh();
    EXPECT_EQ(ui.layout->LayoutCount(), count);
    EXPECT_EQ(ui.rows[0]->LayoutCount(), rowLayouts);
    ui.layout->SetSpacing(8);
    ui.rows[2]->Refresh();
    EXPECT_GT(ui.layout->LayoutCount(), count);
    // The top of the third row: below the padding come two rows of 50 and 100 and two gaps of the
    // new spacing, giving 904.
    EXPECT_EQ(ui.rows[2]->CanvasRect().Max().y, 1070 - 50 - 8 - 100 - 8);
}

}  // namespace
