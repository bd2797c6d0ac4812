// Buttons and their press animations, and the sliding switch.

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIButtonPressedTransition.h"
#include "game/ui/framework/UIExtendedButtonPressedTransition.h"
#include "game/ui/framework/UISwitchToggle.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace Halvex::FrameworkUI {
namespace {

using Liftwell::Testing::TestScreens;

// Two buttons with known resting places, so each test can work out where the parts should end.
// Node paths in the fields start below the asset's top node, hence "Pressed/Face" on the button
// Pressed itself. There is no canvas, so tests using this asset call the pointer handlers
// directly.
constexpr const char* kButtons = R"({
  "name": "Buttons", "components": [{"kind": "UIBaseManager"}],
  "children": [
    {"name": "Pressed", "rect": {"sizeDelta": [400, 150]},
     "components": [{"kind": "Image"}, {"kind": "UIButton"},
                    {"kind": "UIButtonPressedTransition", "forward": "Pressed/Face", "offset": [0, 14]}],
     "children": [{"name": "Face", "rect": {"anchoredPosition": [0, 9]}}]},
    {"name": "Extended", "rect": {"sizeDelta": [400, 150]},
     "components": [{"kind": "UIButton"},
                    {"kind": "UIExtendedButtonPressedTransition", "_outline": "Extended/Outline",
                     "_lightShadow": "Extended/LightShadow", "_foreground": "Extended/Foreground"}],
     "children": [{"name": "Outline", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                  {"name": "LightShadow", "rect": {"anchoredPosition": [0, 3]}},
                  {"name": "Foreground", "rect": {"anchoredPosition": [0, 8]}}]}
  ]
})";

// Counts what a button raises. OnEnter goes with the press and OnExit with the release, not with a
// pointer moving over the button. The subscriptions keep a pointer to this object, so it must stay
// in place while the button is used.
struct ButtonEvents {
    int Click = 0, Enter = 0, Exit = 0;
    explicit ButtonEvents(UIButton& b) {
        b.OnClick.Subscribe([this] { ++Click; });
        b.OnEnter.Subscribe([this] { ++Enter; });
        b.OnExit.Subscribe([this] { ++Exit; });
    }
};

TEST(UIButton, ADisabledButtonStillPlaysItsPressButRaisesNothing) {
    TestScreens s;
    Engine::Node& top = s.Load(kButtons);
    auto& button = s.Get<UIButton>(top, "Pressed");
    auto& face = s.Get<Engine::UI::RectTransform>(top, "Pressed/Face");
    // The button finds its transition while the asset is built; the rest of the test makes sense
    // only if that has happened.
    ASSERT_TRUE(button.IsInitialized());
    ASSERT_NE(button.ButtonTransition(), nullptr);
    ButtonEvents events(button);
    Engine::UI::PointerEventData pointer;

    // Disabling stops the events but not the animation, so the two are checked separately.
    button.SetEnable(false);
    button.HandlePointerDown(pointer);
    s.Seconds(0.1);
    // The face rests at 9 and the offset is 14, so 9 - 14 = -5. The offset is subtracted from the
    // resting place and does not replace it.
    EXPECT_EQ(face.AnchoredPosition(), glm::vec2(0, -5)) << "the face sinks by the offset";
    button.HandlePointerUp(pointer);
    button.HandlePointerClick(pointer);
    s.Seconds(0.1);
    EXPECT_EQ(face.AnchoredPosition(), glm::vec2(0, 9));
    // Counters cannot go below zero, so a sum of zero means that none of the three events was
    // raised.
    EXPECT_EQ(events.Click + events.Enter + events.Exit, 0);

    button.SetEnable(true);
    // No time passes between these calls: the events come from the handlers themselves and do not
    // wait for the animation.
    button.HandlePointerDown(pointer);
    button.HandlePointerUp(pointer);
    button.HandlePointerClick(pointer);
    EXPECT_EQ(events.Enter, 1);
    EXPECT_EQ(events.Exit, 1);
    EXPECT_EQ(events.Click, 1);
    EXPECT_TRUE(pointer.Used);
}

TEST(UIButton, TheRaisedButtonLowersItsFaceAndShadowAndShrinksItsOutline) {
    TestScreens s;
    Engine::Node& top = s.Load(kButtons);
    auto& button = s.Get<UIButton>(top, "Extended");
    auto& outline = s.Get<Engine::UI::RectTransform>(top, "Extended/Outline");
    auto& shadow = s.Get<Engine::UI::RectTransform>(top, "Extended/LightShadow");
    auto& face = s.Get<Engine::UI::RectTransform>(top, "Extended/Foreground");
    Engine::UI::PointerEventData pointer;

    button.HandlePointerDown(pointer);
    s.Seconds(0.1);
    // The outline stretches over the button with both offsets at 0. Its top edge drops by 64 and
    // its bottom edge by 32, so it moves down and also gets 32 shorter: 150 becomes 118.
    EXPECT_EQ(outline.OffsetMax(), glm::vec2(0, -64));
    EXPECT_EQ(outline.OffsetMin(), glm::vec2(0, -32));
    // The shadow goes down half as far as the face, 32 against 64, both measured from their own
    // resting places of 3 and 8.
    EXPECT_EQ(shadow.AnchoredPosition(), glm::vec2(0, 3 - 32));
    EXPECT_EQ(face.AnchoredPosition(), glm::vec2(0, 8 - 64));
    button.HandlePointerUp(pointer);
    s.Seconds(0.1);
    // Exact equality on the way back: the parts return to their stored places, so repeated presses
    // do not make them drift.
    EXPECT_EQ(outline.OffsetMax(), glm::vec2(0, 0));
    EXPECT_EQ(outline.OffsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(shadow.AnchoredPosition(), glm::vec2(0, 3));
    EXPECT_EQ(face.AnchoredPosition(), glm::vec2(0, 8));
}

TEST(UIButton, ATapThroughTheEventSystemPressesTheFaceAndClicks) {
    TestScreens s;
    auto& input = s.World.CreateNode("EventSystem").AddComponent<Engine::UI::EventSystem>();
    // The face lies over the button and has raycastTarget off, so the press reaches the button
    // below it. No offset is given here, which leaves the transition on its default.
    Engine::Node& canvas =
        s.Load(R"({"name": "Canvas", "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler"}],
      "children": [{"name": "Play", "rect": {"sizeDelta": [400, 150]},
                    "components": [{"kind": "Image"}, {"kind": "UIButton"},
                                   {"kind": "UIButtonPressedTransition", "forward": "Play/Face"}],
                    "children": [{"name": "Face", "components": [{"kind": "Image", "raycastTarget": false}]}]}]})");
    auto& button = s.Get<UIButton>(canvas, "Play");
    auto& face = s.Get<Engine::UI::RectTransform>(canvas, "Play/Face");
    ButtonEvents events(button);
    s.World.Step(Engine::kFixedStep);

    // The middle of a 1080 by 1920 screen, where the button of 400 by 150 is centred.
    input.PointerDown(0, {540, 960});
    s.Seconds(0.1);
    EXPECT_EQ(events.Enter, 1);
    // The default offset is 10 and the face rests at 0, so it sinks to -10.
    EXPECT_EQ(face.AnchoredPosition(), glm::vec2(0, -10))
        << "the transition is handed the press by its button";
    // The release is a few pixels from the press, as with a real finger, and still counts as a
    // click on the same button.
    input.PointerUp(0, {545, 962});
    s.Seconds(0.1);
    EXPECT_EQ(events.Exit, 1);
    EXPECT_EQ(events.Click, 1);
    EXPECT_EQ(face.AnchoredPosition(), glm::vec2(0, 0));
}

// A switch whose handle stands at (-30, 0) in the asset.
std::string SwitchAsset(bool on) {
    // The text is put together from raw strings with isOn spliced in as a JSON boolean, so the two
    // switches differ in nothing else. The off colours are those of the images, and the on colours
    // are fields of the switch.
    return std::string(R"({"name": "Switch", "rect": {"sizeDelta": [200, 120]},
      "components": [{"kind": "Toggle", "isOn": )") +
           (on ? "true" : "false") + R"(},
                     {"kind": "UISwitchToggle", "uiHandleRectTransform": "Track/Handle",
                      "backgroundActiveColor": "#00FF00", "handleActiveColor": "#FFFF00"}],
      "children": [{"name": "Track", "components": [{"kind": "Image", "color": "#808080"}],
                    "children": [{"name": "Handle", "rect": {"anchoredPosition": [-30, 0]},
                                  "components": [{"kind": "Image", "color": "#FFFFFF"}]}]}]})";
}

TEST(UISwitchToggle, TheHandleMirrorsItsOffPositionWhenOnAndComesBack) {
    TestScreens s;
    Engine::Node& top = s.Load(SwitchAsset(false));
    auto& toggle = s.Get<Engine::UI::Toggle>(top, "");
    auto& handle = s.Get<Engine::UI::RectTransform>(top, "Track/Handle");
    auto& track = s.Get<Engine::UI::Image>(top, "Track");
    auto& knob = s.Get<Engine::UI::Image>(top, "Track/Handle");

    toggle.SetIsOn(true);
    // Long enough for the handle and its colour to finish but not the background, which shows that
    // they run on separate durations.
    s.Seconds(0.45);
    // The on position is the off position with x negated: -30 becomes 30. It is not read from the
    // asset.
    EXPECT_EQ(handle.AnchoredPosition(), glm::vec2(30, 0));
    EXPECT_EQ(knob.Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_NE(track.Color(), glm::vec4(0, 1, 0, 1)) << "the background takes 0.6 s";
    // 0.65 s in total, just past the background's 0.6 s.
    s.Seconds(0.2);
    EXPECT_EQ(track.Color(), glm::vec4(0, 1, 0, 1));

    toggle.SetIsOn(false);
    s.Seconds(0.65);
    EXPECT_EQ(handle.AnchoredPosition(), glm::vec2(-30, 0));
    // #80 is 128, so the grey returns as 128 / 255. The small tolerance allows for float rounding
    // in the blend.
    EXPECT_NEAR(track.Color().r, 128.0f / 255.0f, 1e-5f);
    EXPECT_EQ(knob.Color(), glm::vec4(1));
}

TEST(UISwitchToggle, ASwitchThatStartsOnSlidesToItsOnPosition) {
    TestScreens s;
    Engine::Node& top = s.Load(SwitchAsset(true));
    auto& handle = s.Get<Engine::UI::RectTransform>(top, "Track/Handle");
    // Starting on does not change what is remembered: the stored position is still the off one
    // from the asset. If the on position were stored, the mirror would send the handle the wrong
    // way.
    EXPECT_EQ(s.Get<UISwitchToggle>(top, "").HandlePosition(), glm::vec2(-30, 0));
    s.Seconds(0.45);
    EXPECT_EQ(handle.AnchoredPosition(), glm::vec2(30, 0));
}

}  // namespace
}  // namespace Halvex::FrameworkUI
