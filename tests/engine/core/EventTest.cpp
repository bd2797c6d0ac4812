/*
 * Raises events while listeners subscribe and unsubscribe, pinning down that a removal takes
 * effect within the running raise and an addition waits for the next. Tokens from Connect
 * unsubscribe on leaving scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(Event, ListenersRunInOrderAndMayUnsubscribeWhileRaised) {
    Engine::Event<int> e;
    std::vector<int> calls;
    // Declared first so that the earlier listener can capture it by reference before the id is
    // known.
    Engine::Event<int>::Id second = 0;
    e.Subscribe([&](int v) {
        calls.push_back(1 * v);
        e.Unsubscribe(second);  // removes a later listener during the raise
    });
    second = e.Subscribe([&](int v) { calls.push_back(2 * v); });
    e.Subscribe([&](int v) {
        calls.push_back(3 * v);
        e.Subscribe([&](int w) { calls.push_back(4 * w); });  // first runs next time
    });
    e.Raise(10);
    EXPECT_EQ(calls, (std::vector<int>{10, 30}));
    calls.clear();
    e.Raise(1);
    // This raise adds another listener too, but it waits again, so 4 appears once.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
}

TEST(Event, TokensEndTheirSubscriptionAndSurviveTheEvent) {
    Engine::Subscription outlives;
    int count = 0;
    {
        Engine::Event<> e;
        {
            auto token = e.Connect([&] { ++count; });
            e.Raise();
        }
        e.Raise();
        outlives = e.Connect([&] { ++count; });
        EXPECT_FALSE(e.HasListeners() == false);
    }
    outlives.Reset();  // the event is gone: nothing happens
    EXPECT_EQ(count, 1);
}

TEST(Event, NoListenersIsSilent) {
    Engine::Event<int, float> e;
    e.Raise(1, 2.0f);
    EXPECT_FALSE(e.HasListeners());
}

}  // namespace
