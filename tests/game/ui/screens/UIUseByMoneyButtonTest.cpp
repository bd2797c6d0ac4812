// The price button: its look follows the coins, and a tap it cannot pay floats the message up.

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/UIUseByMoneyButton.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

using namespace Halvex;
using namespace Halvex::FrameworkUI::HyperCasual;

namespace {

// Loads one price button from a small layout and runs it on a coin record of its own, without the
// rest of the game. The tree is loaded inactive so that Construct can hand over the record before
// the button starts working. The test then goes from one coin short, through an unpaid tap and the
// flight of its message, to a balance that is enough.
const char* kButton = R"({
  "name": "Price", "active": false,
  "components": [ { "kind": "Canvas" } ],
  "children": [ {
    "name": "Button", "rect": { "sizeDelta": [400, 150] },
    "components": [ { "kind": "Image", "color": "#FFFFFF" },
                    { "kind": "UIUseByMoneyButton", "_requireMoney": 2000, "_available": "Button/Available",
                      "_notAvailable": "Button/NotAvailable", "_notEnoughCoinsText": "Button/NotEnough" } ],
    "children": [ { "name": "Available" }, { "name": "NotAvailable", "active": false },
                  { "name": "NotEnough", "active": false,
                    "components": [ { "kind": "Text", "text": "NOT ENOUGH COINS", "fontSize": 40 } ] } ] } ]
})";

TEST(UIUseByMoneyButton, TheLookFollowsTheCoinsAndAnUnpaidTapFloatsTheMessageUpAsItFades) {
    Liftwell::Testing::TestScreens screens;
    Engine::Node& top = screens.Load(kButton);
    auto& button = screens.Get<UIUseByMoneyButton>(top, "Button");
    Core::DataStorer data;
    // One coin below the _requireMoney of 2000, so the look must change at exactly the full price.
    data.SetMoney(1999);
    button.Construct(data);
    top.SetActive(true);
    screens.Seconds(0.1);
    EXPECT_FALSE(button.IsAvailable());
    EXPECT_TRUE(top.Find("Button/NotAvailable")->ActiveSelf());
    EXPECT_FALSE(top.Find("Button/Available")->ActiveSelf());

    button.OnClick.Raise();
    auto& message = screens.Get<Engine::UI::Text>(top, "Button/NotEnough");
    auto& rect = *message.GetNode().GetComponent<Engine::UI::RectTransform>();
    EXPECT_TRUE(message.GetNode().ActiveSelf());
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 100));
    screens.Seconds(0.5);
    EXPECT_FLOAT_EQ(message.Color().a, 1) << "the fade starts half a second in";
    // Now 0.5 + 1.1 = 1.6 seconds after the tap: the message has risen from 100 to 300 and faded
    // out. The tolerances absorb the size of the time steps.
    screens.Seconds(1.1);
    EXPECT_NEAR(rect.AnchoredPosition().y, 300, 0.5);
    EXPECT_NEAR(message.Color().a, 0, 0.01);

    // The check runs every second: coins earned meanwhile switch the look.
    data.SetMoney(2000);
    // Slightly more than the interval of one second, so at least one check falls inside the wait.
    screens.Seconds(1.1);
    EXPECT_TRUE(button.IsAvailable());
    EXPECT_TRUE(top.Find("Button/Available")->ActiveSelf());
}

}  // namespace
