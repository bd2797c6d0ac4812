// Key presses: queued for the next frame like the pointer, and named for scripts.

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Keyboard.h"
#include "engine/core/World.h"

namespace {

// Posts key presses to a World and records what an OnKeyDown subscriber receives, showing that
// PostKeyDown only queues and Step delivers, then checks the lookup between keys and names.
TEST(Keyboard, APostedPressArrivesAtTheNextFrameOnce) {
    Engine::World world;
    std::vector<Engine::Key> pressed;
    Engine::Subscription token =
        world.GetKeyboard().OnKeyDown.Connect([&](Engine::Key key) { pressed.push_back(key); });
    Engine::PostKeyDown(world, Engine::Key::Space);
    EXPECT_TRUE(pressed.empty()) << "posted, not sent at once";
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(pressed, std::vector<Engine::Key>{Engine::Key::Space});
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(pressed.size(), 1u);

    // The token is dropped before the post, so the second press still goes through a frame but the
    // count stays at 1.
    token.Reset();
    Engine::PostKeyDown(world, Engine::Key::Space);
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(pressed.size(), 1u) << "a listener gone hears nothing";
}

TEST(Keyboard, NamesRoundTripAndUnknownNamesAreNone) {
    EXPECT_EQ(Engine::KeyFromName(Engine::ToString(Engine::Key::Space)), Engine::Key::Space);
    // Only the case differs from a known name, so the lookup must be case-sensitive.
    EXPECT_EQ(Engine::KeyFromName("Space"), std::nullopt) << "names are written in lower case";
    EXPECT_EQ(Engine::KeyFromName(""), std::nullopt);
}

}  // namespace
