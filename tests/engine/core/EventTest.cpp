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

// Listeners run in place: one that subscribes many others keeps its own captures (small enough to
// live inside the listener's function) intact, a nested raise runs the listeners the outer one
// added, and one added then removed in the raise never runs.
TEST(Event, ListenersAddedDuringARaiseWaitApart) {
    struct {
        Engine::Event<int> e;
        std::vector<int> calls;
        int depth = 0;
    } f;
    f.e.Subscribe([f = &f, tag = 78](int v) {
        for (int i = 0; i < 64; ++i) f->e.Subscribe([](int) {});
        f->e.Unsubscribe(f->e.Subscribe([f](int) { f->calls.push_back(-1); }));
        if (v == 0) {
            f->e.Subscribe([f](int w) { f->calls.push_back(100 + w); });
            if (f->depth++ == 0) f->e.Raise(1);  // nested: the listener just added runs too
        }
        f->calls.push_back(tag + v);
    });
    f.e.Raise(0);
    EXPECT_EQ(f.calls, (std::vector<int>{79, 101, 78}));
    EXPECT_EQ(f.e.ListenerCount(), 1 + 64 * 2 + 1);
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
