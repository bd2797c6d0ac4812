// A scroll view inside a sideways pager: sideways drags go to the pager, up-and-down ones scroll.

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectMask.h"
#include "game/ui/effects/ScrollRectExt.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace Halvex::FrameworkUI {
namespace {

using namespace UITest;

// Stands for a pager: counts the drag notifications it is handed.
struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // Nothing resets these, so a test with two drags compares against the values left by the
    // first.
    int Begins = 0, Drags = 0, Ends = 0;
    void HandleBeginDrag(PointerEventData&) override { ++Begins; }
    void HandleDrag(PointerEventData&) override { ++Drags; }
    void HandleEndDrag(PointerEventData&) override { ++Ends; }
};

// Outer (a coasting scroll view) > Pager (the recorder) > View (the list, 400 high over 1000 of content).
struct NestedViews : UIFixture {
    // The base fixture is built before these members, so world and canvasNode can be used here.
    // Each node below hangs under an earlier member, which makes the order of declaration part of
    // the setup.
    EventSystem* events = &world.CreateNode("EventSystem").AddComponent<EventSystem>();
    RectTransform& outerRect = UIFixture::Box(*canvasNode, "Outer", {0, 0}, {1080, 1920});
    ScrollRect& outer = outerRect.GetNode().AddComponent<ScrollRect>();
    RectTransform& pagerRect = UIFixture::Box(outerRect.GetNode(), "Pager", {0, 0}, {1080, 1920});
    DragRecorder& pager = pagerRect.GetNode().AddComponent<DragRecorder>();
    Image& view = UIFixture::BoxImage(pagerRect.GetNode(), "View", {100, 100}, {400, 400});
    ScrollRectExt& scroll = view.GetNode().AddComponent<ScrollRectExt>();
    RectTransform& content = view.GetNode().AddChild("Content").AddComponent<RectTransform>();
    // Anchors the content to the view's top edge with its pivot on its own top, as wide as the
    // view and 1000 high. The view spans 100 to 500, so at rest the content's top is at 500 and
    // 600 of it lies below the view.
    NestedViews() {
        view.GetNode().AddComponent<RectMask>();
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1000});
        scroll.Content = &content;
    }
    // Measures in canvas space, so it shows the list's movement directly: 500 at rest, and 700
    // after scrolling up by 200.
    float Top() { return content.CanvasRect().Max().y; }
    // A drag from the view's middle by (dx, dy) screen pixels in 10 moves; `during` looks half-way.
    void Drag(
        glm::vec2 by, const std::function<void()>& during = [] {}) {
        // The middle of the view: it starts at 100 and is 400 wide and high, so 100 + 200 on both
        // axes.
        glm::vec2 from(300, 300);
        events->PointerDown(0, from);
        for (int i = 1; i <= 10; ++i) {
            // Each position is worked out from the start and not from the last move, so rounding
            // does not add up. For a drag by (200, 30) the fifth move is at (400, 315).
            events->PointerMove(0, from + by * (static_cast<float>(i) / 10));
            if (i == 5) during();
        }
        events->PointerUp(0, from + by);
    }
};

TEST(ScrollRectExt, ASidewaysDragGoesToTheViewsAroundAndAnUpwardOneScrollsTheList) {
    NestedViews ui;
    // Without inertia the list stops where the finger leaves it, so its final position can be
    // compared with the length of the drag.
    ui.scroll.Inertia = false;
    bool routedMidWay = false;
    // The routing flag is read while the finger is still down, because the release clears it.
    ui.Drag({200, 30}, [&] { routedMidWay = ui.scroll.RouteToParent(); });
    EXPECT_TRUE(routedMidWay);
    EXPECT_FALSE(ui.scroll.RouteToParent()) << "the drag's end clears it";
    EXPECT_EQ(ui.pager.Begins, 1);
    // A lower bound and not 10, since the first moves may pass before the drag is recognised.
    EXPECT_GE(ui.pager.Drags, 5);
    EXPECT_EQ(ui.pager.Ends, 1);
    EXPECT_FLOAT_EQ(ui.Top(), 500) << "the list did not move";

    // The recorder keeps its totals from the first drag, so an unchanged number is what proves
    // silence.
    const int drags = ui.pager.Drags;
    ui.Drag({30, 200}, [&] { routedMidWay = ui.scroll.RouteToParent(); });
    EXPECT_FALSE(routedMidWay);
    EXPECT_EQ(ui.pager.Begins, 1) << "the pager heard nothing more";
    EXPECT_EQ(ui.pager.Drags, drags);
    EXPECT_EQ(ui.pager.Ends, 1);
    // 500 plus the 200 of the upward move. That is well inside the 600 the content can travel, so
    // the end of the list does not cut it short.
    EXPECT_NEAR(ui.Top(), 700, 1e-3f) << "the list scrolled up with the finger";
}

TEST(ScrollRectExt, TheFirstTouchStopsTheScrollViewsAroundAndTheAssetsKnowIt) {
    NestedViews ui;
    // No frame runs between setting the speeds and reading them, so the zeros come from the press
    // itself and not from coasting to a stop.
    ui.outer.SetVelocity(800);
    ui.scroll.SetVelocity(300);
    ui.events->PointerDown(0, {300, 300});
    EXPECT_EQ(ui.outer.Velocity(), 0);
    EXPECT_EQ(ui.scroll.Velocity(), 0);
    ui.events->PointerUp(0, {300, 300});

    Liftwell::Testing::TestScreens s;
    // The content path starts below the asset's top node, so it names View even though the
    // component sits on View itself.
    Engine::Node& top = s.Load(R"({"name": "T", "children": [{"name": "View",
        "components": [{"kind": "ScrollRectExt", "content": "View/Content", "movement": "Clamped"}],
        "children": [{"name": "Content"}]}]})");
    auto& loaded = s.Get<ScrollRectExt>(top, "View");
    EXPECT_EQ(loaded.Movement, MovementType::Clamped);
    EXPECT_EQ(loaded.Content.Get(), top.Find("View/Content")->GetComponent<RectTransform>());
}

}  // namespace
}  // namespace Halvex::FrameworkUI
