// The roulette count of a label: its delay, its frames, its end and its callback.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/RouletteTextFilling.h"

namespace Halvex::FrameworkUI {
namespace {

// Members initialise in the order they are declared, and this struct depends on it: Node is made
// by World, and the lambda for Text uses Node. The starting text "before" is one the count never
// writes, so a test can tell the moment of the first write.
struct Label {
    Engine::World World;
    Engine::Node& Node = World.CreateNode("EarnedMoney");
    Engine::UI::Text& Text = [this]() -> Engine::UI::Text& {
        Engine::UI::RectTransform::Ensure(Node);
        auto& text = Node.AddComponent<Engine::UI::Text>();
        text.SetText("before");
        return text;
    }();
};

// Drops the first character whatever it is, so it fits just the "+{0}" format. The starting text
// would become "efore" and make std::stoi throw, so call it once the count has begun to show.
int Number(const std::string& shown) {
    return std::stoi(shown.substr(1));  // "+12" → 12
}

TEST(RouletteTextFilling, ADelayedCountWaitsThenRisesFrameByFrameAndEndsOnTheEndValue) {
    Label label;
    int calls = 0;
    double calledAt = -1;
    RouletteTextFilling(
        label.Text, 0, 25, 1, 0.6f,
        [&] {
            ++calls;
            calledAt = label.World.GetTime().GameTime;
        },
        "+{0}");

    // Stops 0.02 s short of the 0.6 s delay, so a count that began early would already have
    // replaced the text.
    label.World.StepSeconds(0.58);
    EXPECT_EQ(label.Text.GetText(), "before") << "nothing shows during the delay";
    label.World.StepUntil([&] { return label.Text.GetText() != "before"; }, 0.1);
    EXPECT_EQ(label.Text.GetText(), "+0");

    // Starts with the 0 checked above. The time limit in the loop ends the test if the callback
    // never comes.
    std::vector<int> shown{0};
    while (calls == 0 && label.World.GetTime().GameTime < 3) {
        label.World.Step(Engine::kFixedStep);
        shown.push_back(Number(label.Text.GetText()));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label.Text.GetText(), "+25");
    EXPECT_NEAR(calledAt, 1.6, 0.05) << "the delay plus the duration";
    // Equal neighbours are allowed, since a value may stay on screen for several frames.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]) << "it only rises";
    // Counts frames, not distinct values, that show something strictly between 0 and 25. A count
    // that jumped straight to its end would give none.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 25; }), 20)
        << "the values between are shown on the way";
}

TEST(RouletteTextFilling, ACountOfNoTimeEndsInTheSameFrameAndCallsBack) {
    Label label;
    int calls = 0;
    RouletteTextFilling(
        label.Text, 3.7f, 75.9f, 0, 0, [&] { ++calls; }, "{0} coins");
    EXPECT_EQ(label.Text.GetText(), "75 coins") << "floored, and before any frame ran";
    EXPECT_EQ(calls, 1);
    // More frames follow to show that the finished count left nothing behind that would call back
    // again.
    label.World.StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST(RouletteTextFilling, ALabelHiddenMidCountStopsItAndTheCallbackNeverRuns) {
    Label label;
    int calls = 0;
    Engine::RoutineHandle count = RouletteTextFilling(
        label.Text, 0, 100, 1, 0, [&] { ++calls; }, "{0}");
    label.World.StepSeconds(0.5);
    // Half of a one-second count from 0 to 100 is near 50; the bounds leave room for frame timing.
    int midway = std::stoi(label.Text.GetText());
    EXPECT_GT(midway, 30);
    EXPECT_LT(midway, 70);
    label.Node.SetActive(false);
    label.World.StepSeconds(1);
    label.Node.SetActive(true);
    // A count that merely paused would go on here and move past midway, or reach 100 and call
    // back.
    label.World.StepSeconds(1);
    EXPECT_FALSE(count.IsRunning());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(std::stoi(label.Text.GetText()), midway);
}

TEST(RouletteTextFilling, AFormatThatCannotShowANumberIsReportedAndThePlainNumberShown) {
    Label label;
    // The capture has to exist before the count starts, because with no time to run the error is
    // logged inside the call.
    Engine::CaptureLog log;
    RouletteTextFilling(label.Text, 0, 40, 0, 0, nullptr, "+{1}");
    EXPECT_EQ(label.Text.GetText(), "40");
    EXPECT_TRUE(log.Contains("the format \"+{1}\" cannot show a number", Engine::LogLevel::Error));
}

}  // namespace
}  // namespace Halvex::FrameworkUI
