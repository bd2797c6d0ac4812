/*
 * Taps a toggle through the event system and checks its state, its check mark and the values it
 * reports, then that a silent change and a disabled group raise no further change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace UITest;

TEST(Toggle, AClickFlipsItShowsTheCheckMarkAndReportsTheValue) {
    UIFixture ui;
    auto& events = ui.world.CreateNode("EventSystem").AddComponent<EventSystem>();
    Image& back = UIFixture::BoxImage(*ui.canvasNode, "Sound", {0, 0}, {200, 120});
    auto& toggle = back.GetNode().AddComponent<Toggle>();
    Image& check = UIFixture::BoxImage(back.GetNode(), "Check", {10, 10}, {50, 50});
    // Attaching the graphic applies the current state at once, so the mark is hidden before any
    // click.
    toggle.SetGraphic(&check);
    EXPECT_FALSE(check.Enabled());
    std::vector<bool> seen;
    auto sub = toggle.OnValueChanged.Connect([&](bool on) { seen.push_back(on); });

    auto tap = [&] {
        events.PointerDown(0, {30, 30});  // on the check mark: the click reaches the toggle
        events.PointerUp(0, {30, 30});
    };
    tap();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    tap();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    toggle.SetIsOn(true, false);  // set from saved options: no event
    EXPECT_EQ(seen.size(), 2u);
    back.GetNode().AddComponent<CanvasGroup>().Interactable = false;
    // The toggle is on at this point, so a click that got through would switch it off and fail the
    // check.
    tap();
    EXPECT_TRUE(toggle.IsOn()) << "a non-interactable group refuses the click";
}

}  // namespace
