/*
 * Checks one-shot and repeating timers by stepping a World by hand. Callbacks count into local
 * variables, and the counts are compared after each stretch of steps. The cases cover when a timer
 * fires, what pausing and cancelling do, and which timers a stopped game clock or a destroyed
 * owner holds back.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/time/TimerService.h"

namespace {

TEST(Timer, ZeroSecondsFiresOnTheNextUpdate) {
    Engine::World world;
    int fired = 0;
    world.Timers().Register(0, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(fired, 1);
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, RepeatingKeepsItsOvershootAndObeysPauseAndCancel) {
    Engine::World world;
    int ticks = 0;
    auto t = world.Timers().Repeat(1.0, [&] { ++ticks; });
    world.StepSeconds(3.01, 0.25f);  // 13 frames, 3.25 s
    EXPECT_EQ(ticks, 3);
    t.Pause();
    world.StepSeconds(5, 0.25f);
    EXPECT_EQ(ticks, 3);
    t.Resume();
    // The 0.25 s left over plus these 0.75 s make exactly one interval, so the fourth tick is due.
    world.StepSeconds(0.75, 0.25f);  // 0.25 s left over from before the pause
    EXPECT_EQ(ticks, 4);
    t.Cancel();
    world.StepSeconds(3, 0.25f);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(t.IsDone());
}

TEST(Timer, RealTimeRunsWhileTheGameIsPausedAndOwnersCancel) {
    Engine::World world;
    world.SetTimeScale(0);
    int real = 0, game = 0;
    world.Timers().Register(0.5, [&] { ++real; }, {false, Engine::TimeKind::Real, nullptr, nullptr});
    world.Timers().Register(0.5, [&] { ++game; });
    world.StepSeconds(0);
    for (int i = 0; i < 40; ++i) world.Step(Engine::kFixedStep);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);

    world.SetTimeScale(1);
    auto& owner = world.CreateNode("owner");
    int owned = 0;
    world.Timers().Register(0.1, [&] { ++owned; }, {false, Engine::TimeKind::Game, &owner, nullptr});
    owner.Destroy();
    // Runs well past the 0.1 s the timer needed, so a count of 0 means it was cancelled, not
    // merely late.
    world.StepSeconds(0.5);
    EXPECT_EQ(owned, 0);
}

}  // namespace
