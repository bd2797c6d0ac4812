/*
 * Drives a vertical scroll view with simulated pointer events and fixed ticks, then checks where
 * its content ends up. Drags go in through the event system, ticks carry the inertia and the
 * spring back, and positions are read from the content's canvas rect, so the tests cover the path
 * from finger to layout.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace UITest;

// A 400-high view over 1000-high content whose top starts at the view's top.
struct ScrollView : UIFixture {
    EventSystem* events;
    ScrollRect* scroll;
    RectTransform* content;
    ScrollView() {
        events = &world.CreateNode("EventSystem").AddComponent<EventSystem>();
        Image& view = UIFixture::BoxImage(*canvasNode, "View", {100, 100}, {400, 400});
        view.GetNode().AddComponent<RectMask>();
        scroll = &view.GetNode().AddComponent<ScrollRect>();
        content = &view.GetNode().AddChild("Content").AddComponent<RectTransform>();
        // Anchored and pivoted at the view's top edge, the content hangs down from y = 500 to
        // -500. It can travel 1000 - 400 = 600 units.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->Content = content;
    }
    float Top() { return content->CanvasRect().Max().y; }
    // The tick after each move lets the scroll view see the drag as movement over time. The
    // release follows the last move with no tick between, so the speed has not begun to fade.
    void Drag(float fromY, float toY, int steps) {
        events->PointerDown(0, {300, fromY});
        for (int i = 1; i <= steps; ++i) {
            events->PointerMove(
                0, {300, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
            scroll->Tick(kFixedStep);
        }
        events->PointerUp(0, {300, toY});
    }
};

TEST(ScrollRect, DragMovesTheContentAndInertiaCoastsToAStop) {
    ScrollView ui;
    EXPECT_FLOAT_EQ(ui.scroll->NormalizedPosition(), 1);
    ui.Drag(200, 400, 10);  // 200 up, 20 px a frame
    EXPECT_NEAR(ui.Top(), 700, 1e-3f);
    float released = ui.scroll->Velocity();
    EXPECT_GT(released, 500) << "the throw keeps the drag's speed";
    float last = ui.Top();
    for (int i = 0; i < 30; ++i) ui.scroll->Tick(kFixedStep);
    EXPECT_GT(ui.Top(), last);
    EXPECT_LT(ui.scroll->Velocity(), released);
    // The drag used 200 of the 600 units, so the coast must cover the other 400 and then stop at
    // the end.
    for (int i = 0; i < 600; ++i) ui.scroll->Tick(kFixedStep);
    EXPECT_EQ(ui.scroll->Velocity(), 0);
    EXPECT_NEAR(ui.scroll->NormalizedPosition(), 0, 1e-3f)
        << "it coasted to the bottom end and stopped there";
    EXPECT_NEAR(ui.content->CanvasRect().Min().y, 100, 0.5f);
}

TEST(ScrollRect, ElasticEndsGiveWayThenSpringBackClampedEndsHold) {
    ScrollView ui;
    ui.scroll->Inertia = false;
    ui.Drag(400, 200, 10);  // pull down past the top
    float over = 500 - ui.Top();
    EXPECT_GT(over, 0);
    EXPECT_LT(over, 200) << "rubber band: less than the finger moved";
    for (int i = 0; i < 120; ++i) ui.scroll->Tick(kFixedStep);
    EXPECT_NEAR(ui.Top(), 500, 0.5f);

    ui.scroll->Movement = MovementType::Clamped;
    ui.Drag(400, 200, 10);
    EXPECT_FLOAT_EQ(ui.Top(), 500);
}

TEST(ScrollRect, NormalizedPositionReadsAndPlacesTheContent) {
    ScrollView ui;
    float seen = -1;
    auto sub = ui.scroll->OnValueChanged.Connect([&](float v) { seen = v; });
    ui.scroll->SetNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ui.content->CanvasRect().Min().y, 100);
    ui.scroll->SetNormalizedPosition(0.5f);
    // Half of the 600 units of travel lifts the top by 300.
    EXPECT_FLOAT_EQ(ui.Top(), 500 + 300);
    EXPECT_FLOAT_EQ(seen, 0.5f);
    ui.scroll->SetNormalizedPosition(7);  // out of range: clamped
    EXPECT_FLOAT_EQ(ui.Top(), 500);
}

}  // namespace
