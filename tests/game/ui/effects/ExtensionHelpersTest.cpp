// The small helpers: rects, 8-bit colours, image alpha, node trees and canvas positions.

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/ColorExt.h"
#include "game/ui/effects/ImageExt.h"
#include "game/ui/effects/RectExt.h"
#include "game/ui/effects/TransformExt.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Halvex::Tools {
namespace {

using Engine::UI::UIRect;

// Checks the small helpers on hand-computed values, with no time stepping. R only shortens the
// writing of a rect from its corner and size, and lets the sizes be negative, which the
// intersection cases rely on. The rect and colour conversions are plain calculations; the alpha,
// tree and canvas tests need a world or a UI fixture to hold real nodes. The canvas test uses a
// screen half the canvas size, so that mixing up the two units shows in the numbers.
UIRect R(float x, float y, float w, float h) {
    return {{x, y}, {w, h}};
}

TEST(RectExt, IntersectNormalisesNegativeSizesAndTouchingEdgesDoNotCount) {
    struct Case {
        UIRect a, b;
        bool intersects;
        const char* why;
    };
    for (const Case& c : {
             Case{R(0, 0, 1, 1), R(1, 0, 1, 1), false, "sharing the edge x = 1"},
             Case{R(0, 0, 1, 1), R(0, 1, 1, 1), false, "sharing the edge y = 1"},
             Case{R(0, 0, 1, 1), R(2, 0, -1.5f, 1), true, "(2, 0, -1.5, 1) is (0.5, 0, 1.5, 1)"},
             Case{R(0, 0, 1, 1), R(3, 0, -1.5f, 1), false, "(3, 0, -1.5, 1) starts at 1.5"},
             Case{R(1, 1, -1, -1), R(0.5f, 0.5f, 1, 1), true, "both sizes negative"},
             Case{R(0, 0, 4, 4), R(1, 1, 1, 1), true, "one inside the other"},
         }) {
        EXPECT_EQ(RectExt::Intersect(c.a, c.b), c.intersects) << c.why;
        // Intersection must not depend on the order of the rects, so each case also runs the other
        // way round, which puts the negative size on both sides.
        EXPECT_EQ(RectExt::Intersect(c.b, c.a), c.intersects) << c.why << " (swapped)";
    }
    // A negative size moves the corner by that amount and then loses its sign: x is 2 - 1.5 = 0.5
    // and y is 3 - 2 = 1.
    EXPECT_EQ(RectExt::FlipNegative(R(2, 3, -1.5f, -2)), R(0.5f, 1, 1.5f, 2));
}

TEST(ColorExt, EightBitChannelsRoundToNearestWithTiesToEven) {
    // 127.5 → 128 (even), 2.5 → 2 (even), 0.3 × 255 = 76.5 → 76, out of range clamps.
    EXPECT_EQ(ColorExt::ToColor32({0.5f, 2.5f / 255, 0.3f, 1.2f}), glm::u8vec4(128, 2, 76, 255));
    // 3.5 lies halfway between 3 and 4 and goes to the even 4, while -1 is clamped to 0.
    EXPECT_EQ(ColorExt::ToColor32({-1, 1, 3.5f / 255, 0}), glm::u8vec4(0, 255, 4, 0));

    UITest::UIFixture ui;
    Engine::UI::Image& image = UITest::UIFixture::BoxImage(*ui.canvasNode, "Icon", {0, 0}, {10, 10});
    image.SetColor({0.5f, 0.3f, 1, 1});
    ImageExt::SetAlpha(image, 0.25f);
    // With a float alpha the other channels stay exactly as they were set.
    EXPECT_EQ(image.Color(), glm::vec4(0.5f, 0.3f, 1, 0.25f));
    // The braces choose the overload for 8-bit alpha. It sends the whole colour through 8 bits, so
    // 0.5 comes back as 128 / 255 and 0.3 as 76 / 255; the alpha is 51 / 255 = 0.2.
    ImageExt::SetAlpha(image, uint8_t{51});
    EXPECT_EQ(image.Color(), glm::vec4(128 / 255.0f, 76 / 255.0f, 1, 0.2f))
        << "the colour keeps 8-bit channels";
}

TEST(TransformExt, GetAllChildrenListsEveryDescendantInTreeOrderAfterWhatTheListHeld) {
    Engine::World world;
    Engine::Node& root = world.CreateNode("Root");
    Engine::Node& a = root.AddChild("A");
    Engine::Node& a1 = a.AddChild("A1");
    Engine::Node& a2 = a1.AddChild("A2");
    Engine::Node& b = root.AddChild("B");
    // An inactive node and its children must still be listed.
    b.SetActive(false);
    Engine::Node& b1 = b.AddChild("B1");
    EXPECT_EQ(TransformExt::GetAllChildren(root), (std::vector<Engine::Node*>{&a, &a1, &a2, &b, &b1}));
    std::vector<Engine::Node*> list{&root};
    // This overload appends to the list and does not clear it. The starting node itself is not
    // added, so a is absent from the result.
    TransformExt::GetAllChildren(a, list);
    EXPECT_EQ(list, (std::vector<Engine::Node*>{&root, &a1, &a2}));
}

TEST(CanvasExt, ViewportScreenAndWorldPointsBecomeCentredCanvasPositions) {
    UITest::UIFixture ui(540, 960);  // a 1080 × 1920 canvas on a half-size screen
    EXPECT_EQ(CanvasExt::ViewportToCanvasPosition(*ui.canvas, {0.5f, 0.5f}), glm::vec3(0));
    // The canvas origin is its centre, so the viewport point (1, 0) becomes (0.5 × 1080, -0.5 ×
    // 1920).
    EXPECT_EQ(CanvasExt::ViewportToCanvasPosition(*ui.canvas, {1, 0}), glm::vec3(540, -960, 0));
    // 405 / 540 and 720 / 960 are both 0.75, a quarter of the canvas right of and above its
    // centre: 270 and 480.
    EXPECT_EQ(CanvasExt::ScreenToCanvasPosition(*ui.canvas, {405, 720}), glm::vec3(270, 480, 0));

    Engine::Node& eye = ui.world.CreateNode("Camera");
    auto& camera = eye.AddComponent<Engine::Camera>();
    glm::vec3 ahead = eye.Position() + eye.Forward() * 10.0f;
    glm::vec3 centre = CanvasExt::WorldToCanvasPosition(*ui.canvas, ahead);
    EXPECT_NEAR(centre.x, 0, 1e-2f) << "the main camera, found when none is given";
    EXPECT_NEAR(centre.y, 0, 1e-2f);
    // A point on the right edge of the screen at half height, 10 units from the camera. It should
    // land at half the canvas width, 540.
    glm::vec3 screenRight = camera.ScreenToWorldPoint({540, 480, 10});
    EXPECT_NEAR(CanvasExt::WorldToCanvasPosition(*ui.canvas, screenRight, &camera).x, 540, 0.5f);

    auto& icon = UITest::UIFixture::Box(*ui.canvasNode, "Icon", {100, 200}, {20, 40});
    // The box's corner (100, 200) plus half its size gives the centre (110, 220) in canvas pixels,
    // which is (55, 110) on the half-size screen. The last check goes back the other way.
    glm::vec3 world = CanvasExt::WidgetWorldPosition(icon);
    EXPECT_EQ(world, glm::vec3(55, 110, 0)) << "screen pixels of the icon's centre";
    EXPECT_EQ(CanvasExt::WidgetWorldToCanvasPoint(*ui.canvas, world), glm::vec2(110, 220));
}

}  // namespace
}  // namespace Halvex::Tools
