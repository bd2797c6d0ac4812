// Work posted from other threads runs on the main thread at the start of the next frame, after the
// front end's queued input and before the timers, in the order it was posted.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/time/TimerService.h"

namespace {

TEST(MainThreadQueue, RunsWhatOtherThreadsPostAtTheStartOfTheNextFrame) {
    Engine::World world;
    std::vector<std::string> order;
    const std::thread::id mainThread = std::this_thread::get_id();
    world.Timers().Register(0, [&] { order.push_back("timer"); });
    world.Post([&] { order.push_back("input"); });
    std::thread worker([&, queue = world.MainThread()] {
        for (int i = 0; i < 3; ++i)
            queue->Post([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                order.push_back("work" + std::to_string(i));
                // Posted while the queue runs: it waits for the next frame.
                if (i == 2) world.MainThread()->Post([&] { order.push_back("later"); });
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty());  // nothing runs outside a frame
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "work0", "work1", "work2", "timer"}));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(order.back(), "later");
}

}  // namespace
