// The decoration tweens (start on activation, restore on deactivation), RotateTween,
// DisableAfterDelay and the feel of a button press.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/effects/DisableAfterDelay.h"
#include "game/ui/effects/RotateTween.h"
#include "game/ui/effects/UIButtonFeeling.h"
#include "game/ui/framework/UIButton.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"
#include "tests/support/Recorders.h"

namespace Halvex::FrameworkUI {
namespace {

using Liftwell::Testing::TestScreens;

// Runs the decoration tweens on one small canvas, then RotateTween, DisableAfterDelay and the
// button feel on their own. Each child of the canvas carries one tween with short, round timings,
// and the expected values in the tests are worked out from those numbers, so the two must be
// changed together. Loading the canvas starts the tweens; a test then advances time, reads the
// node's position, scale, rotation or alpha, and hides or shows the node with SetActive. Bounds
// are mostly loose, because a sample may fall a frame to either side of the computed moment.
constexpr const char* kDecorations = R"({
  "name": "Decorations", "components": [{"kind": "Canvas"}],
  "children": [
    {"name": "Stripe", "rect": {"anchoredPosition": [5, 5], "sizeDelta": [60, 400]},
     "components": [{"kind": "Image", "color": "#FFFFFF80"},
                    {"kind": "UIStripeTween", "fromPosition": [-300, 0, 0], "toPosition": [300, 0, 0],
                     "duration": 1, "delay": 0, "fadeIn": 0.8, "fadeDuration": 0.3, "ease": "Linear",
                     "loopType": "Restart"}]},
    {"name": "Spinner", "components": [{"kind": "UIRotateTween", "rotateTo": [0, 0, -360], "duration": 2}]},
    {"name": "Pulse", "components": [{"kind": "UIScaleSequence", "scaleTo": [1.5, 1.5, 1.5], "duration": 0.4,
                                      "startedDelay": 0.2, "endedDelay": 0.4, "ease": "Linear"}]},
    {"name": "Badge", "rect": {"anchoredPosition": [40, 40]},
     "components": [{"kind": "UIBadgeTween", "fromPosition": [0, 0, 0], "toPosition": [0, 100, 0],
                     "duration": 1, "delay": 0.5, "ease": "Linear"}]},
    {"name": "Hand", "rect": {"anchoredPosition": [10, 20]},
     "components": [{"kind": "UIAnchorPositionTween", "anchorPositionTo": [10, 80, 0], "duration": 0.5,
                     "loopType": "Yoyo"}]},
    {"name": "Bounce", "components": [{"kind": "UIRotateBounceTween", "duration": 1}]},
    {"name": "Breathe", "components": [{"kind": "UIScaleTween", "scaleTo": [1.2, 1.2, 1.2], "delay": 0.3}]}
  ]
})";

// Members are built in the order written, so S has to stand before Top, whose initialiser loads
// the canvas through it. The test framework builds this anew for each test, so each one begins
// with the tweens just started.
struct Decorations : ::testing::Test {
    TestScreens S;
    Engine::Node& Top = S.Load(kDecorations);
    Engine::UI::RectTransform& Rect(const std::string& path) {
        return S.Get<Engine::UI::RectTransform>(Top, path);
    }
};

TEST_F(Decorations, AStripeHiddenMidWayIsInvisibleAtItsStartAndReplaysWhenShownAgain) {
    auto& image = S.Get<Engine::UI::Image>(Top, "Stripe");
    EXPECT_EQ(Rect("Stripe").AnchoredPosition(), glm::vec2(-300, 0)) << "shown: starts at its from position";
    EXPECT_EQ(image.Color().a, 0);
    S.Seconds(0.5);
    // The fade lasts 0.3 s and is over by now. The position runs linearly from -300 to 300 in 1 s,
    // so at 0.5 s it is near 0, well within the ±250 checked next.
    EXPECT_GT(image.Color().a, 0.5f);
    EXPECT_GT(Rect("Stripe").AnchoredPosition().x, -250);
    EXPECT_LT(Rect("Stripe").AnchoredPosition().x, 250);

    // The reset has to happen during deactivation itself: the checks that follow run before any
    // further time passes.
    Top.Find("Stripe")->SetActive(false);
    EXPECT_EQ(image.Color().a, 0);
    EXPECT_EQ(Rect("Stripe").AnchoredPosition(), glm::vec2(-300, 0));
    // A tween still alive would cover about 180 pixels in 0.3 s, so an unchanged position shows
    // that it was stopped.
    S.Seconds(0.3);
    EXPECT_EQ(Rect("Stripe").AnchoredPosition(), glm::vec2(-300, 0)) << "its tween is dead";

    Top.Find("Stripe")->SetActive(true);
    S.Seconds(0.1);
    // 0.1 s after the restart the stripe is near -300 + 60 = -240. Had it gone on from where it
    // was hidden, it would already be right of the middle.
    EXPECT_LT(Rect("Stripe").AnchoredPosition().x, -150) << "from the start again";
}

// 0° and -360° are the same orientation, so blending directly between the two end rotations would
// not move at all. The angle itself has to be animated, which is why the test looks at points
// along the way and not at the end.
TEST_F(Decorations, ASpinnerToMinus360TurnsAWholeTurnNotNone) {
    Engine::Node& spinner = *Top.Find("Spinner");
    // Follows where the node's local x axis points. A turn of -90° about z takes (1, 0, 0) to (0,
    // -1, 0), and -180° takes it to (-1, 0, 0).
    auto facing = [&] { return spinner.LocalRotation() * glm::vec3(1, 0, 0); };
    S.Seconds(0.5);
    EXPECT_NEAR(facing().y, -1, 0.05f) << "a quarter turn clockwise after a quarter of the time";
    S.Seconds(0.5);
    EXPECT_NEAR(facing().x, -1, 0.05f) << "half a turn at half time";
}

TEST_F(Decorations, APulseGrowsShrinksAndRestsForTheDelaysInEveryLoop) {
    // With a 0.2 s wait, 0.4 s for growing and shrinking together and a 0.4 s rest, the peak falls
    // at 0.2 + 0.2 = 0.4 s and the scale is back to 1 at 0.6 s.
    auto scale = [&] { return Rect("Pulse").LocalScale().x; };
    S.Seconds(0.15);
    EXPECT_NEAR(scale(), 1, 1e-3f) << "started delay";
    S.Seconds(0.25);  // 0.4: the peak
    EXPECT_NEAR(scale(), 1.5f, 0.05f);
    S.Seconds(0.4);  // 0.8: back and resting
    EXPECT_NEAR(scale(), 1, 0.01f);
    S.Seconds(0.6);  // 1.4: the next loop's peak (a loop lasts 0.2 + 0.4 + 0.4)
    EXPECT_NEAR(scale(), 1.5f, 0.05f);
}

TEST_F(Decorations, ABadgePopsInAtItsFromPositionAndEveryTweenPutsItsDefaultsBackWhenHidden) {
    EXPECT_EQ(Rect("Badge").LocalScale(), glm::vec3(0)) << "the badge starts shrunk to nothing";
    // The layout puts the badge at (40, 40), but once shown the tween's from position wins.
    EXPECT_EQ(Rect("Badge").AnchoredPosition(), glm::vec2(0, 0));
    S.Seconds(1.0);  // 0.5 s start delay, then half the slide
    EXPECT_GT(Rect("Badge").AnchoredPosition().y, 20);
    EXPECT_LT(Rect("Badge").AnchoredPosition().y, 100);
    EXPECT_NEAR(Rect("Badge").LocalScale().x, 1, 1e-3f);
    // At 1.5 s the hand, which goes back and forth in legs of 0.5 s, is ending its third leg and
    // so is far from its start. A moment such as 1.0 s would find it back home and the check below
    // would fail.
    S.Seconds(0.5);
    EXPECT_NE(Rect("Bounce").GetNode().LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_NE(Rect("Hand").AnchoredPosition(), glm::vec2(10, 20));
    EXPECT_NE(Rect("Breathe").LocalScale(), glm::vec3(1));

    for (const char* name : {"Badge", "Hand", "Bounce", "Breathe", "Pulse", "Spinner"})
        Top.Find(name)->SetActive(false);
    // Two kinds of default are restored here: the badge returns to its tween's from position,
    // while the hand returns to the place the layout gave it.
    EXPECT_EQ(Rect("Badge").AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(Rect("Hand").AnchoredPosition(), glm::vec2(10, 20));
    // Rotations are compared by the angle left over, which tolerates the rounding that an exact
    // comparison of quaternions would not.
    EXPECT_LT(glm::angle(Rect("Bounce").GetNode().LocalRotation()), 1e-3f);
    EXPECT_LT(glm::angle(Rect("Spinner").GetNode().LocalRotation()), 1e-3f);
    EXPECT_EQ(Rect("Breathe").LocalScale(), glm::vec3(1));
    EXPECT_EQ(Rect("Pulse").LocalScale(), glm::vec3(1));
}

TEST(RotateTween, TurnsAtItsSpeedAboutItsAxisEveryFrame) {
    Engine::World world;
    Engine::Node& node = world.CreateNode("Wheel");
    auto& spin = node.AddComponent<Tools::RotateTween>();
    // Speed is in degrees per second, and a positive value turns x towards y, so after one second
    // (1, 0, 0) has become (0, 1, 0).
    spin.Speed = 90;
    world.StepSeconds(1);
    glm::vec3 facing = node.LocalRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(facing.y, 1, 0.01f) << "90° about z in a second";
}

TEST(DisableAfterDelay, HidesItsNodeAfterTheDelay) {
    Engine::World world;
    Engine::Node& node = world.CreateNode("Hint");
    node.AddComponent<Tools::DisableAfterDelay>().Delay = 0.5f;
    // The two samples, at 0.45 s and 0.55 s, bracket the 0.5 s delay with a few frames to spare on
    // each side.
    world.StepSeconds(0.45);
    EXPECT_TRUE(node.ActiveSelf());
    world.StepSeconds(0.1);
    EXPECT_FALSE(node.ActiveSelf());
}

TEST(UIButtonFeeling, APressTicksAndClicksOnlyWhereThePlayerHasThemOn) {
    struct Case {
        bool vibration, sound;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        // A new world for each combination keeps the haptics played in one case out of the next
        // one's count.
        TestScreens s;
        Engine::Node& top = s.Load(R"({"name": "Play", "components": [{"kind": "UIButton"},
                                                                      {"kind": "UIButtonFeeling"}]})");
        Core::DataStorer data;
        // The player's choices are set before the component is initialised and before the press,
        // so both are in place when the press is handled.
        data.SetIsVibrationsOn(c.vibration);
        data.SetIsSoundOn(c.sound);
        Liftwell::Testing::RecordingSound sound;
        s.Get<UIButtonFeeling>(top, "").Initialize(data, sound);
        s.World.Step(Engine::kFixedStep);

        Engine::UI::PointerEventData pointer;
        // The press goes to the UIButton alone; the tick and the click have to come from the
        // UIButtonFeeling beside it on the same node.
        s.Get<UIButton>(top, "").HandlePointerDown(pointer);
        auto& haptics = s.World.GetHaptics().Played();
        EXPECT_EQ(haptics.size(), c.vibration ? 1u : 0u);
        // A failed size check above does not end the test, so the list is tested for emptiness
        // before its first entry is read.
        if (c.vibration && !haptics.empty()) {
            EXPECT_EQ(haptics.front(), Engine::HapticType::SoftImpact);
        }
        EXPECT_EQ(sound.Count("ClickButton"), c.sound ? 1 : 0);
    }
}

}  // namespace
}  // namespace Halvex::FrameworkUI
