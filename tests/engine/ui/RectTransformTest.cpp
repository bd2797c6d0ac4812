/*
 * Places rectangles in trees of canvas nodes under many layout settings and compares the resulting
 * corners with figures worked out by hand. A table of anchors, pivots, positions and sizes runs
 * through one parameterised test; the other tests cover offsets, ancestor scale and rotation,
 * recomputation, reparenting, and how a canvas maps screen pixels to its own units. The tests
 * change settings through setters and then read a rect straight away, so the getters have to bring
 * stale layout up to date themselves.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"

namespace {

using namespace UITest;

// One row gives the five layout inputs and the two corners they must produce. The size is the
// anchor span times the parent size plus sizeDelta: "stretch with inset 20" is 400 - 40 = 360
// wide, so it runs from 120 to 480.
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 wantMin, wantMax;  // canvas space, parent is (100, 200)..(500, 600)
};

// The parent spans (100, 200) to (500, 600) in canvas space (400 × 400).
const RectCase kRectCases[] = {
    {"centre anchor, centre pivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {250, 375},
     {350, 425}},
    {"centre anchor, moved",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, -20},
     {100, 50},
     {260, 355},
     {360, 405}},
    {"lower-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {10, 20}, {105, 206}, {115, 226}},
    {"top-right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {10, 20}, {485, 575}, {495, 595}},
    {"pivot at top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {300, 350}, {400, 400}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200}, {500, 600}},
    {"stretch with inset 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 220}, {480, 580}},
    {"horizontal stretch, top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {100, 500}, {500, 600}},
    {"vertical stretch, right column", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {50, -20}, {450, 210}, {500, 590}},
    {"stretch, pivot moved", {0, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}, {110, 210}, {490, 590}},
    {"quarter anchors", {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 300}, {400, 500}},
};

class RectMaths : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectMaths, PlacesTheRectInItsParent) {
    const RectCase& c = GetParam();
    UIFixture ui;
    // Box anchors at the canvas's lower-left corner with a zero pivot, so these numbers are canvas
    // coordinates and give the parent bounds that every row assumes.
    RectTransform& parent = UIFixture::Box(*ui.canvasNode, "Parent", {100, 200}, {400, 400});
    Node& n = parent.GetNode().AddChild("Child");
    auto& r = n.AddComponent<RectTransform>();
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetAnchoredPosition(c.anchoredPosition);
    r.SetSizeDelta(c.sizeDelta);
    // The pivot lands at the anchor point plus anchoredPosition, and the rect spreads around it.
    // For "centre anchor, moved", x is 100 + 0.5 × 400 + 10 = 310, and half of the width 100 to
    // the left gives 260.
    UIRect got = r.CanvasRect();
    EXPECT_NEAR(got.Min().x, c.wantMin.x, 1e-3f);
    EXPECT_NEAR(got.Min().y, c.wantMin.y, 1e-3f);
    EXPECT_NEAR(got.Max().x, c.wantMax.x, 1e-3f);
    EXPECT_NEAR(got.Max().y, c.wantMax.y, 1e-3f);
    // Offsets are the corners relative to the anchor corners.
    glm::vec2 anchorLo = glm::vec2(100, 200) + c.anchorMin * 400.0f,
              anchorHi = glm::vec2(100, 200) + c.anchorMax * 400.0f;
    // For the top bar both anchors sit at y = 600, so the bottom at 500 gives OffsetMin.y = -100
    // and the top at 600 gives OffsetMax.y = 0.
    EXPECT_NEAR(r.OffsetMin().x, c.wantMin.x - anchorLo.x, 1e-3f);
    EXPECT_NEAR(r.OffsetMin().y, c.wantMin.y - anchorLo.y, 1e-3f);
    EXPECT_NEAR(r.OffsetMax().x, c.wantMax.x - anchorHi.x, 1e-3f);
    EXPECT_NEAR(r.OffsetMax().y, c.wantMax.y - anchorHi.y, 1e-3f);
}

// GoogleTest accepts only letters, digits and underscores in a parameterised test name, so "pivot
// at top-left" becomes "pivot_at_top_left". Row names must still differ after the replacement, as
// duplicate names are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, RectMaths, ::testing::ValuesIn(kRectCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(RectTransform, SettingOffsetsMovesOnlyThatCornerAndKeepsThePivot) {
    UIFixture ui;
    RectTransform& parent = UIFixture::Box(*ui.canvasNode, "Parent", {0, 0}, {400, 400});
    auto& r = parent.GetNode().AddChild("R").AddComponent<RectTransform>();
    // With the anchors on opposite corners of the parent, OffsetMin is measured from (0, 0) and
    // OffsetMax from (400, 400), so a top offset of -32 puts the upper edge at 368.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetPivot({0.25f, 0.75f});
    r.SetSizeDelta({0, 0});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, -32});  // the safe-area fitting's top inset
    EXPECT_EQ(r.CanvasRect(), (UIRect{{0, 0}, {400, 368}}));
    // Moving one corner with an off-centre pivot changes both the size and the anchored position.
    // The size shrinks to 390 × 348, and the position has to make up for the pivot's share of
    // that, or the upper-right corner would drift.
    r.SetOffsetMin({10, 20});
    EXPECT_EQ(r.CanvasRect(), UIRect::FromMinMax({10, 20}, {400, 368}));
    EXPECT_EQ(r.OffsetMax(), glm::vec2(0, -32));
    EXPECT_EQ(r.Pivot(), glm::vec2(0.25f, 0.75f));
}

TEST(RectTransform, ScaleAndRotationOfAncestorsReachCanvasCorners) {
    UIFixture ui;
    RectTransform& parent = UIFixture::Box(*ui.canvasNode, "Parent", {100, 100}, {200, 200});
    // Changing the pivot alone would shift the rect, so the position is set again to keep it at
    // (100, 100) to (300, 300). Scale and rotation then act about its centre.
    parent.SetPivot({0.5f, 0.5f});
    parent.SetAnchoredPosition({200, 200});  // centre at (200, 200)
    auto& child = parent.GetNode().AddChild("C").AddComponent<RectTransform>();
    child.SetSizeDelta({20, 10});  // centred in the parent
    // The 20 × 10 child doubles to 40 × 20 about (200, 200), which gives 180 to 220 across and 190
    // to 210 up.
    parent.SetLocalScale({2, 2, 1});
    EXPECT_EQ(child.CanvasRect(), UIRect::FromMinMax({180, 190}, {220, 210}));
    parent.SetLocalRotationZ(90);
    auto corners = child.CanvasCorners();
    // Rotated a quarter turn: the 40 × 20 box becomes 20 × 40 about the same centre.
    UIRect bounds = child.CanvasRect();
    EXPECT_NEAR(bounds.Width(), 20, 1e-3f);
    EXPECT_NEAR(bounds.Height(), 40, 1e-3f);
    // The lower-left corner is (-20, -10) from the centre. A quarter turn anticlockwise maps (x,
    // y) to (-y, x), so it goes to (10, -20), which is x = 210.
    EXPECT_NEAR(corners[0].x, 210, 1e-3f);  // lower-left went to the lower-right
    // Both points are 15 from the centre. The turned box reaches 20 upwards but only 10 sideways;
    // without the rotation the two answers would be swapped.
    EXPECT_TRUE(child.ContainsCanvasPoint({200, 215}));
    EXPECT_FALSE(child.ContainsCanvasPoint({215, 200}));
}

TEST(RectTransform, OnlyChangedRectsAndTheirSubtreesAreRecomputed) {
    UIFixture ui;
    RectTransform& a = UIFixture::Box(*ui.canvasNode, "A", {0, 0}, {100, 100});
    RectTransform& a1 = UIFixture::Box(a.GetNode(), "A1", {0, 0}, {10, 10});
    RectTransform& b = UIFixture::Box(*ui.canvasNode, "B", {200, 0}, {100, 100});
    RectTransform& b1 = UIFixture::Box(b.GetNode(), "B1", {0, 0}, {10, 10});
    // The first layout is done here so that it does not count in the baseline taken below.
    a1.Refresh();
    b1.Refresh();
    auto counts = [&] {
        return std::array{a.LayoutCount(), a1.LayoutCount(), b.LayoutCount(), b1.LayoutCount()};
    };
    auto before = counts();

    a1.Refresh();
    b1.Refresh();
    EXPECT_EQ(counts(), before) << "nothing changed: nothing recomputed";

    a.SetAnchoredPosition({5, 5});
    a.SetAnchoredPosition({5, 5});  // the same value again is no change
    // Only the leaf is refreshed, yet the count of its parent rises too: refreshing a rect first
    // brings its ancestors up to date. The setters compute nothing themselves.
    a1.Refresh();
    b1.Refresh();
    auto after = counts();
    EXPECT_EQ(after[0], before[0] + 1);
    EXPECT_EQ(after[1], before[1] + 1);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_EQ(a1.CanvasRect().Position, glm::vec2(5, 5));

    // A node scale set directly on the node counts as a change too.
    b.GetNode().SetLocalScale({2, 2, 1});
    // No Refresh() comes first, so the getter has to notice the scale on the parent node: 10 × 2 =
    // 20.
    EXPECT_EQ(b1.CanvasRect().Size, glm::vec2(20, 20));
}

TEST(RectTransform, ReparentingFollowsTheNewParent) {
    UIFixture ui;
    RectTransform& a = UIFixture::Box(*ui.canvasNode, "A", {0, 0}, {100, 100});
    RectTransform& b = UIFixture::Box(*ui.canvasNode, "B", {500, 500}, {100, 100});
    RectTransform& c = UIFixture::Box(a.GetNode(), "C", {10, 10}, {10, 10});
    // Reading the rect before the move makes it current under the old parent, so a stale result
    // would show up in the check after it.
    EXPECT_EQ(c.CanvasRect().Position, glm::vec2(10, 10));
    // With false the local placement is kept, so (10, 10) now counts from (500, 500).
    c.GetNode().SetParent(&b.GetNode(), false);
    EXPECT_EQ(c.CanvasRect().Position, glm::vec2(510, 510));
}

// The scale is the screen width over the 1080 reference width, and the canvas size is the screen
// size divided by it. For 720 × 1600 that is 2/3, and 1600 / (2/3) = 2400 units high.
struct ScreenCase {
    int width, height;
    glm::vec2 canvasSize;
    float scale;
};

TEST(Canvas, TheWholeReferenceWidthIsAlwaysVisible) {
    const ScreenCase cases[] = {
        {1080, 1920, {1080, 1920}, 1},
        {540, 960, {1080, 1920}, 0.5f},
        {1080, 2400, {1080, 2400}, 1},
        {720, 1600, {1080, 2400}, 720.0f / 1080.0f},
        {1536, 2048, {1080, 1440}, 1536.0f / 1080.0f},  // a tablet: shorter than the reference
    };
    for (const auto& c : cases) {
        UIFixture ui(c.width, c.height);
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(ui.canvas->Size().x, c.canvasSize.x, 1e-2f) << c.width << "x" << c.height;
        EXPECT_NEAR(ui.canvas->Size().y, c.canvasSize.y, 1e-2f) << c.width << "x" << c.height;
    }
}

TEST(Canvas, FollowsAScreenResizeAndConvertsTheSafeArea) {
    UIFixture ui(1080, 1920);
    RectTransform& full = ui.canvasNode->AddChild("Full").AddComponent<RectTransform>();
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    EXPECT_EQ(full.CanvasRect().Size, glm::vec2(1080, 1920));
    // The width halves, so the scale becomes 0.5 and the height 1200 / 0.5 = 2400. The stretched
    // rect has to follow without any call on the canvas.
    ui.world.GetScreen().SetSize(540, 1200);
    EXPECT_EQ(full.CanvasRect(), (UIRect{{0, 0}, {1080, 2400}}));
    // The safe area is given in pixels as a position and a size; dividing by 0.5 turns (0, 40) and
    // (540, 1100) into (0, 80) and (1080, 2200).
    ui.world.GetScreen().SetSafeArea({0, 40, 540, 1100});
    UIRect safe = ui.canvas->SafeArea();
    EXPECT_EQ(safe, (UIRect{{0, 80}, {1080, 2200}}));
    EXPECT_EQ(ui.canvas->ScreenToCanvas({270, 600}), glm::vec2(540, 1200));
}

TEST(Canvas, WorldCanvasCornersFollowItsNode) {
    World world;
    Node& n = world.CreateNode("Badge");
    auto& rect = RectTransform::Ensure(n);
    auto& canvas = n.AddComponent<Canvas>();
    canvas.SetMode(RenderMode::WorldSpace);
    rect.SetSizeDelta({100, 50});
    n.SetLocalPosition({3, 4, 5});
    n.SetLocalScale({0.01f, 0.01f, 0.01f});
    // At scale 0.01 the rect is 1 × 0.5 world units, centred on the node at (3, 4, 5). Corner 0 is
    // the lower left, (2.5, 3.75), and corner 2 the upper right.
    auto corners = rect.WorldCorners();
    EXPECT_NEAR(corners[0].x, 2.5f, 1e-5f);
    EXPECT_NEAR(corners[0].y, 3.75f, 1e-5f);
    EXPECT_NEAR(corners[2].x, 3.5f, 1e-5f);
    EXPECT_NEAR(corners[2].z, 5, 1e-5f);
}

}  // namespace
