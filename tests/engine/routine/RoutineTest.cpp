// Routines: where they resume in the frame, how they stop with their component.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenService.h"

namespace {

// The "late" entry marks where LateUpdate falls in each frame, so the log shows on which side of
// it a routine resumed.
struct Host : Engine::Component {
    std::vector<std::string> log;
    void LateUpdate() override { log.push_back("late"); }
};

// Logs after each kind of wait, so the order of the entries is the order of the phases. The
// coroutine keeps a reference to the host, which must outlive it.
Engine::Routine Steps(Host& h) {
    h.log.push_back("begin");
    co_await Engine::NextFrame{};
    h.log.push_back("next");
    co_await Engine::EndOfFrame{};
    h.log.push_back("eof");
    co_await Engine::WaitSeconds(0.05);
    h.log.push_back("seconds");
}

TEST(Routine, RunsAtOnceThenResumesInItsPhases) {
    Engine::World world;
    auto& host = world.CreateNode("n").AddComponent<Host>();
    host.StartRoutine(Steps(host));
    // StartRoutine runs the body up to its first co_await before it returns; no step is needed for
    // "begin".
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
    world.Step(0.02f);
    // Next-frame waits resume before LateUpdate, end-of-frame waits after it, in the same frame.
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin", "next", "late", "eof"}));
    // The 0.05 s wait starts at the end of the first frame. Two steps of 0.02 s bring it to 0.04
    // s, still too early; the third brings it to 0.06 s and ends it.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "seconds"), 0);
    world.Step(0.02f);
    // "late" comes after "seconds", so timed waits also resume before LateUpdate.
    EXPECT_EQ(host.log.back(), "late");
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "seconds"), 1);
}

Engine::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await Engine::NextFrame{};
    }
}

TEST(Routine, StopsWhenItsComponentIsDisabledOrDestroyed) {
    Engine::World world;
    auto& node = world.CreateNode("n");
    auto& host = node.AddComponent<Host>();
    int ticks = 0;
    auto handle = host.StartRoutine(Forever(ticks));
    world.StepFrames(3);
    // One tick at the start and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    host.SetEnabled(false);
    // Disabling ends the routine for good rather than pausing it, so enabling the component again
    // would not bring it back.
    EXPECT_FALSE(handle.IsRunning());
    world.StepFrames(3);
    EXPECT_EQ(ticks, 4);

    host.SetEnabled(true);
    host.StartRoutine(Forever(ticks));
    node.Destroy();
    world.StepFrames(2);
    // The new routine ticks once when started, which makes 5, and the node is destroyed before the
    // next frame could add another.
    EXPECT_EQ(ticks, 5);
    // Stopped routines must also leave the service, not just stay idle in it.
    EXPECT_EQ(world.Routines().Count(), 0);
}

Engine::Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await Engine::NextFrame{};
    log.push_back("child done");
}

Engine::Routine Parent(std::vector<std::string>& log, bool& flag, Engine::TweenHandle tween) {
    // Waiting for a child starts it at once, and the parent carries on in the same step in which
    // the child ends, as the log in the test below shows.
    co_await Child(log);
    log.push_back("parent");
    // The condition reads the caller's flag by reference, so the test can change it between steps.
    co_await Engine::WaitUntil([&] { return flag; });
    log.push_back("condition");
    co_await Engine::WaitTween(tween);
    log.push_back("tween");
}

TEST(Routine, WaitsForAChildAConditionAndATween) {
    Engine::World world;
    auto& host = world.CreateNode("n").AddComponent<Host>();
    std::vector<std::string> log;
    bool flag = false;
    float value = 0;
    // Runs from now on, whether or not the routine is waiting for it. About five frames, or 0.08
    // s, pass before the condition is met, so the tween of 0.1 s is still running when the wait
    // for it begins.
    auto tween = world.Tweens().Float(0, 1, 0.1f, [&](float v) { value = v; });
    host.StartRoutine(Parent(log, flag, tween));
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent"}));
    world.StepFrames(3);
    // Three more frames with the flag still false add nothing to the log.
    EXPECT_EQ(log.size(), 3u);
    flag = true;
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(log.back(), "condition");
    world.StepSeconds(0.2);
    EXPECT_EQ(log.back(), "tween");
    EXPECT_FLOAT_EQ(value, 1.0f);
}

Engine::Routine SelfDisabling(Host& h, int& after) {
    // This first wait makes the disabling happen while the routine is being resumed during a
    // frame, not inside StartRoutine.
    co_await Engine::NextFrame{};
    h.SetEnabled(false);  // stops this very routine
    co_await Engine::NextFrame{};
    // Must not be reached; the test checks that the count stays 0.
    ++after;
}

TEST(Routine, ARoutineMayDisableItsOwnComponent) {
    Engine::World world;
    auto& host = world.CreateNode("n").AddComponent<Host>();
    int after = 0;
    host.StartRoutine(SelfDisabling(host, after));
    world.StepFrames(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.Routines().Count(), 0);
}

Engine::Routine RealWait(bool& done) {
    co_await Engine::WaitRealSeconds(1);
    done = true;
}

TEST(Routine, RealTimeWaitsIgnoreTheTimeScale) {
    // Frozen, slowed and sped-up game time: the one-second real wait ends after a second of frames.
    for (float scale : {0.0f, 0.5f, 3.0f}) {
        SCOPED_TRACE(scale);
        Engine::World world;
        auto& host = world.CreateNode("n").AddComponent<Host>();
        bool done = false;
        world.SetTimeScale(scale);
        host.StartRoutine(RealWait(done));
        EXPECT_FALSE(done);
        // At a scale of 3, game time has already reached 2.85 s here, so a wait counting game time
        // would have ended too early; at a scale of 0 it would not end at all.
        world.StepFrames(57);  // 0.95 s
        EXPECT_FALSE(done);
        world.StepFrames(6);  // 1.05 s
        EXPECT_TRUE(done);
    }
}

}  // namespace
