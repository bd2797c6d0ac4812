/*
 * Drives a TweenService through hand-made frames and checks the exact values, callbacks and handle
 * states that follow. Tests create tweens that write through a setter or straight into a float or
 * vector, step the fixture's clock, and then compare. The tween writes into locals that its
 * lambdas hold by reference, so those locals are declared first. Values that start at -1 show
 * whether a tween has written at all, since the tweens on them play from 0 upwards. Where no ease
 * is set, the curve is OutQuad, so most tests ask for Linear to keep the sums simple.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <memory>

#include "engine/core/Object.h"
#include "tests/engine/tween/TweenFixture.h"

namespace Engine {
namespace {

using TweenTest = Testing::TweenFixture;

// The returned setter keeps a reference, so the float must outlive every frame in which the tween
// can still write.
auto ServiceSetter(float& into) {
    return [&into](float v) { into = v; };
}

TEST_F(TweenTest, EasesWithOutQuadByDefaultAndCompletesOnceOnTheTarget) {
    float x = 0;
    int updates = 0, completions = 0;
    float atCompletion = -1;
    TweenHandle t = Tweens.To([&] { return x; }, ServiceSetter(x), 10.0f, 1.0f)
                        .OnUpdate([&] { ++updates; })
                        .OnComplete([&] {
                            ++completions;
                            atCompletion = x;
                        });
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 4.375f);  // 10 * OutQuad(0.25)
    // These steps reach exactly 1 s. The end value is compared with EXPECT_EQ because the last
    // write must be the target itself, not a rounded blend.
    Steps(3, 0.25f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(atCompletion, 10.0f);  // the final value is in place before the completion runs
    EXPECT_FALSE(t.IsActive());
    Steps(2, 0.25f);
    EXPECT_EQ(completions, 1);
    // The finishing frame counts as an update, so four frames give four; the two steps after the
    // end add none.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(Tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float x = 0;
    int writes = 0;
    TweenHandle t = Tweens
                        .To([&] { return x; },
                            [&](float v) {
                                x = v;
                                ++writes;
                            },
                            8.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetDelay(0.5f);
    Step(0.375f);
    EXPECT_EQ(writes, 0);
    x = 4;         // moved by the game while the tween waits
    Step(0.375f);  // the delay ends 0.125 s into this frame; the other 0.25 s already play
    // A quarter of the way from 4 to 8 is 4 + 4 * 0.25 = 5. A start read at creation would give 8
    // * 0.25 = 2.
    EXPECT_FLOAT_EQ(x, 5.0f);
    // Elapsed leaves the delay out: 0.75 s have passed, less 0.5 s of waiting.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    float x = 0;
    int completions = 0;
    Tweens.To([&] { return x; }, ServiceSetter(x), 3.0f, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);  // nothing happens at creation
    // Even a frame of no length must finish this tween, so progress cannot rest on elapsed divided
    // by duration.
    Step(0.0f);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(completions, 1);
}

// One row of the loop table. Loops must be at least 2, because the test is already 1.25 s in
// before it looks at the value.
struct LoopCase {
    const char* Name;
    LoopType Type;
    int Loops;
    float At1_25;  // value 1.25 s in, tweening 0 -> 10 linearly over 1 s per loop
    float End;
};

class TweenLoops : public Testing::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EachLoopTypeEndsWhereItShould) {
    const LoopCase& c = GetParam();
    float x = -1, direct = -1;  // the same tween through a setter and written straight into memory
    int completions = 0, directCompletions = 0;
    TweenHandle t = Tweens.Float(0, 10, 1, ServiceSetter(x))
                        .SetEase(Ease::Linear)
                        .SetLoops(c.Loops, c.Type)
                        .OnComplete([&] { ++completions; });
    TweenHandle d =
        Tweens.Float(0, 10, 1, &direct).SetEase(Ease::Linear).SetLoops(c.Loops, c.Type).OnComplete([&] {
            ++directCompletions;
        });
    // Five quarters are one whole loop and a quarter of the next: Restart gives 2.5, Yoyo is on
    // its way back at 10 - 2.5 = 7.5, and Incremental adds to the first loop's end, 10 + 2.5 =
    // 12.5.
    Steps(5, 0.25f);
    EXPECT_FLOAT_EQ(x, c.At1_25);
    EXPECT_EQ(direct, x);
    EXPECT_EQ(t.CompletedLoops(), 1);
    // A run takes 4 * Loops quarter steps; five are done and one is held back. Three loops give 6
    // more steps, stopping at 2.75 s of 3.
    Steps(4 * c.Loops - 6, 0.25f);
    EXPECT_TRUE(t.IsActive()) << "still a quarter loop to go";
    EXPECT_TRUE(d.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, c.End);
    EXPECT_EQ(direct, x);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(directCompletions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(d.IsActive());
}

TEST_F(TweenTest, DirectTweensWriteIntoMemoryReadTheirStartLateAndObeyKill) {
    float x = 2, killed = 0, completedEarly = 0;
    glm::vec3 p{0, 0, 0};
    int completions = 0, killedCompletions = 0;
    TweenHandle t =
        Tweens.To(&x, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] { ++completions; });
    Tweens.To(&p, glm::vec3(4, -8, 2), 1.0f).SetEase(Ease::Linear);
    TweenHandle k = Tweens.Float(0, 1, 1, &killed).OnComplete([&] { ++killedCompletions; });
    TweenHandle c = Tweens.Float(0, 5, 1, &completedEarly);
    x = 6;  // moved while the tween waits: the start is read when the delay ends
    Step(0.25f);
    // The delay ends just as this frame does, so the tween has played 0 s and x is still its start
    // value, 6.
    EXPECT_EQ(x, 6.0f);
    EXPECT_EQ(p, glm::vec3(1, -2, 0.5f));
    k.Kill();
    // Completing by hand writes the end value inside the call, with no further frame needed.
    c.Kill(true);
    EXPECT_EQ(completedEarly, 5.0f);
    // This tween runs on the default ease, so its value is remembered rather than worked out; what
    // matters is that it stays put after the kill.
    const float atKill = killed;
    Step(0.5f);
    // The start was 6, so half of the second gives 6 + 4 * 0.5 = 8; a start of 2 would give 6.
    EXPECT_FLOAT_EQ(x, 8.0f);
    Steps(4, 0.25f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(p, glm::vec3(4, -8, 2));
    EXPECT_EQ(killed, atKill);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens.ActiveCount(), 0);
}

// The end follows from the loop count: an even number of Yoyo loops finishes back at 0, an odd
// number at 10, and three Incremental loops add up to 30. The names become part of the test names,
// so they must be unique and made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{"Restart3", LoopType::Restart, 3, 2.5f, 10.0f},
                                           LoopCase{"Yoyo2EndsAtTheStart", LoopType::Yoyo, 2, 7.5f, 0.0f},
                                           LoopCase{"Yoyo3EndsAtTheEnd", LoopType::Yoyo, 3, 7.5f, 10.0f},
                                           LoopCase{"Incremental3", LoopType::Incremental, 3, 12.5f, 30.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TweenTest, LoopOvershootCarriesOverWithoutDrift) {
    float x = -1;
    TweenHandle t = Tweens.Float(0, 10, 1, ServiceSetter(x)).SetEase(Ease::Linear).SetLoops(-1);
    Steps(3, 0.375f);  // 1.125 s: 0.125 s into the second loop
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.125f);
    // One hundred steps of 0.375 s make 37.5 s: 37 loops done and half of the next, hence 5.
    // Dropping the overshoot at each loop end would leave the count short.
    Steps(97, 0.375f);  // 37.5 s
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(t.CompletedLoops(), 37);
    Step(2.75f);  // one long frame over more than two loops: 40.25 s
    // At 40.25 s a quarter of the loop has played, so a single frame has to count three loop ends,
    // from 37 to 40.
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(t.CompletedLoops(), 40);
    EXPECT_TRUE(t.IsActive());  // endless loops never complete
}

TEST_F(TweenTest, VectorsAndColoursBlendPerComponent) {
    glm::vec2 p{0, 0};
    glm::vec4 colour{1, 0, 0, 1};
    Tweens.To([&] { return p; }, [&](glm::vec2 v) { p = v; }, glm::vec2(4, -8), 1).SetEase(Ease::Linear);
    Tweens.To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0, 0, 1, 0), 1)
        .SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(p, glm::vec2(1, -2));
    // Channels move on their own: red falls from 1 to 0.75, blue rises from 0 to 0.25 and alpha
    // falls to 0.75. The fractions are binary, so exact comparison holds.
    EXPECT_EQ(colour, glm::vec4(0.75f, 0, 0.25f, 0.75f));
    Steps(3, 0.25f);
    EXPECT_EQ(p, glm::vec2(4, -8));
    EXPECT_EQ(colour, glm::vec4(0, 0, 1, 0));
}

TEST_F(TweenTest, QuaternionsSlerpAndIncrementalLoopsRestart) {
    const glm::vec3 up{0, 0, 1};
    const glm::quat target = glm::angleAxis(glm::half_pi<float>(), up);
    // The quaternion takes w first, so this is the identity: no rotation.
    glm::quat q{1, 0, 0, 0};
    Tweens.To([&] { return q; }, [&](glm::quat v) { q = v; }, target, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    Step(0.5f);
    EXPECT_NEAR(glm::angle(q), glm::quarter_pi<float>(), 1e-5f);  // halfway along the arc
    EXPECT_NEAR(glm::dot(glm::axis(q), up), 1.0f, 1e-5f);
    Step(0.75f);  // 1.25 s: a quarter into the second loop, which starts over
    // A quarter of the 90 degree arc is pi / 8. Had the second loop built on the first, the angle
    // would be pi / 2 more.
    EXPECT_NEAR(glm::angle(q), glm::pi<float>() / 8, 1e-5f);
    Steps(3, 0.25f);
    EXPECT_EQ(q, target);  // not a half turn: rotations do not accumulate
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheGameClock) {
    float game = -1, real = -1;
    Tweens.Float(0, 1, 1, ServiceSetter(game)).SetEase(Ease::Linear);
    Tweens.Float(0, 1, 1, ServiceSetter(real)).SetEase(Ease::Linear).SetTimeKind(TimeKind::Real);
    Step(0.0f, 0.5f);  // the game is paused (time scale 0); real time runs on
    // The tween on the game clock still plays the frame with a step of zero, which writes its
    // start value over the -1.
    EXPECT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, PausedTweenKeepsItsPlaceUntilPlayed) {
    float x = -1;
    TweenHandle t = Tweens.Float(0, 10, 1, ServiceSetter(x)).SetEase(Ease::Linear);
    Step(0.25f);
    t.Pause();
    // A whole second goes by, enough to finish the tween if the pause let any time through.
    Steps(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

// A running tween plays most frames on a short path; settings given to it once it runs, and
// callbacks added then, must still be honoured from the next frame on.
TEST_F(TweenTest, SettingsGivenToARunningTweenTakeEffectNextFrame) {
    float x = -1, y = -1;
    int updates = 0;
    TweenHandle t = Tweens.Float(0, 10, 1, ServiceSetter(x)).SetEase(Ease::Linear);
    TweenHandle u = Tweens.Float(0, 10, 1, ServiceSetter(y)).SetEase(Ease::Linear);
    Step(0.25f);
    // One frame has already run, so the counter sees only the next two, and the new curve applies
    // to the whole elapsed time, not just to what is left.
    t.OnUpdate([&] { ++updates; }).SetEase(Ease::InQuad);
    u.SetLoops(2, LoopType::Yoyo);
    Steps(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 5.625f);  // 10 * InQuad(0.75)
    EXPECT_EQ(updates, 2);
    // The loop count was raised before the first loop ended, so u turns round at 1 s while t,
    // still a single loop, completes there.
    Steps(3, 0.25f);  // 1.5 s: half way back
    EXPECT_FLOAT_EQ(y, 5.0f);
    EXPECT_TRUE(u.IsActive());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KilledTweenNeverCompletes) {
    float x = -1;
    int completions = 0;
    TweenHandle t =
        Tweens.Float(0, 10, 1, ServiceSetter(x)).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Step(0.5f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Steps(4, 0.5f);
    t.Kill(true);  // a dead handle does nothing, even when asked to complete
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    float running = -1, waiting = 1, yoyo = -1, endless = -1;
    int completions = 0;
    auto count = [&] { ++completions; };
    TweenHandle a = Tweens.Float(0, 10, 2, ServiceSetter(running)).OnComplete(count);
    TweenHandle b =
        Tweens.To([&] { return waiting; }, ServiceSetter(waiting), 5.0f, 1).SetDelay(3).OnComplete(count);
    TweenHandle c = Tweens.Float(0, 10, 1, ServiceSetter(yoyo)).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    TweenHandle d =
        Tweens.Float(0, 10, 1, ServiceSetter(endless)).SetLoops(-1, LoopType::Incremental).OnComplete(count);
    // At 1.25 s the four are in different states: a is part way, b is still waiting, and c and d
    // are in their second loop. That is why d ends at 20, not 10.
    Step(1.25f);
    for (TweenHandle h : {a, b, c, d}) h.Kill(true);
    EXPECT_EQ(running, 10.0f);
    EXPECT_EQ(waiting, 5.0f);   // still in its delay: it starts and ends at once
    EXPECT_EQ(yoyo, 0.0f);      // its last loop ends where it began
    EXPECT_EQ(endless, 20.0f);  // endless: the end of the loop it was in
    EXPECT_EQ(completions, 4);
    Steps(4, 0.5f);
    EXPECT_EQ(completions, 4);
}

TEST_F(TweenTest, ATweenCanKillItselfFromItsOwnUpdate) {
    float x = -1;
    int completions = 0;
    // Declared on its own because the update callback captures it by reference and needs the
    // finished handle when it runs.
    TweenHandle self;
    self = Tweens.Float(0, 10, 1, ServiceSetter(x))
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   // The setter has already written this frame's value when the callback runs, so
                   // the kill comes at 0.5 s, with x at 5.
                   if (x >= 5) self.Kill();
               })
               .OnComplete([&] { ++completions; });
    Steps(8, 0.25f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, ATweenReplacedFromItsOwnCallbackLeavesItsReplacementAlone) {
    // The replacement may land in the slot the old tween is leaving; the old tween's callbacks must
    // not run on for it, and the rest of the old tween's frame must not touch it.
    float y = -1;
    int oldUpdates = 0, oldCompletions = 0;
    TweenHandle old, replacement;
    old = Tweens.Delay(1)
              .OnUpdate([&] {
                  ++oldUpdates;
                  // Completes the tween from inside its own update: the completion runs once here,
                  // and the frame must not run it again afterwards.
                  old.Kill(true);
                  replacement = Tweens.Float(0, 10, 1, ServiceSetter(y)).SetEase(Ease::Linear);
              })
              .OnComplete([&] { ++oldCompletions; });
    Step(0.25f);
    EXPECT_EQ(oldCompletions, 1);
    EXPECT_TRUE(replacement.IsActive());
    Step(0.25f);
    // The replacement was made during the first frame and starts with the second, so it has played
    // 0.25 s.
    EXPECT_FLOAT_EQ(y, 2.5f);
    Steps(3, 0.25f);
    EXPECT_EQ(y, 10.0f);
    EXPECT_FALSE(replacement.IsActive());
    EXPECT_EQ(oldUpdates, 1);
    EXPECT_EQ(oldCompletions, 1);
}

TEST_F(TweenTest, ACallbackCanKillOrCompleteTweensLaterInTheSameFrame) {
    float killed = -1, completed = -1;
    int completions = 0;
    TweenHandle victim, hurried;
    // This delay is created before the two tweens it ends, so its callback runs ahead of their
    // turn in the same frame. Creating it later would let both write first.
    Tweens.Delay(0.5f).OnComplete([&] {
        victim.Kill();
        hurried.Kill(true);
    });
    victim = Tweens.Float(0, 10, 2, ServiceSetter(killed)).OnComplete([&] { ++completions; });
    hurried = Tweens.Float(0, 10, 2, ServiceSetter(completed)).OnComplete([&] { ++completions; });
    Step(0.5f);
    EXPECT_EQ(killed, -1.0f);  // killed before its turn in this frame: never written
    EXPECT_EQ(completed, 10.0f);
    EXPECT_EQ(completions, 1);
    Steps(8, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TweensCreatedInACallbackStartNextFrame) {
    float x = -1;
    TweenHandle late;
    Tweens.Delay(0.25f).OnComplete(
        [&] { late = Tweens.Float(0, 10, 1, ServiceSetter(x)).SetEase(Ease::Linear); });
    Step(0.25f);
    EXPECT_TRUE(late.IsActive());
    EXPECT_EQ(x, -1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(TweenTest, ADeadHandleStaysDeadWhenItsSlotIsReused) {
    float a = -1, b = -1;
    int completions = 0;
    TweenHandle old = Tweens.Float(0, 1, 1, ServiceSetter(a));
    old.Kill();
    TweenHandle fresh = Tweens.Float(0, 1, 1, ServiceSetter(b)).OnComplete([&] { ++completions; });
    ASSERT_EQ(fresh.Index(), old.Index());  // the pool hands out the freed slot again
    // Each setting on the dead handle would show on the new tween if it got through: a 5 s delay
    // would keep b from reaching 1, and the extra callback would make the count 101.
    old.SetDelay(5).SetEase(Ease::InQuad).OnComplete([&] { completions += 100; });
    old.Pause();
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(old.Duration(), 0.0f);
    EXPECT_TRUE(fresh.IsPlaying());
    Steps(4, 0.25f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 1);

    // A handle that was never given a tween must take the same calls as a dead one.
    TweenHandle none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    Object ship, crate;
    float s1 = -1, s2 = -1, c = -1;
    Tweens.Float(0, 1, 1, ServiceSetter(s1)).SetTarget(&ship);
    // A tween still in its delay belongs to the target too, so the first kill counts two.
    Tweens.Float(0, 1, 1, ServiceSetter(s2)).SetTarget(&ship).SetDelay(0.5f);
    Tweens.Float(0, 1, 1, ServiceSetter(c)).SetTarget(&crate).SetEase(Ease::Linear);
    EXPECT_EQ(Tweens.Kill(&ship), 2);
    EXPECT_EQ(Tweens.Kill(&ship), 0);
    EXPECT_EQ(Tweens.ActiveCount(), 1);
    Steps(3, 0.25f);
    EXPECT_EQ(s1, -1.0f);
    EXPECT_EQ(s2, -1.0f);
    EXPECT_FLOAT_EQ(c, 0.75f);
}

TEST_F(TweenTest, TweenDiesWithoutCompletingWhenItsTargetIsFreed) {
    // Held by pointer so that the target can be freed in the middle of the test while the tween
    // still names it.
    auto owner = std::make_unique<Object>();
    float x = -1;
    int completions = 0;
    TweenHandle t =
        Tweens.Float(0, 1, 1, ServiceSetter(x)).SetEase(Ease::Linear).SetTarget(owner.get()).OnComplete([&] {
            ++completions;
        });
    Step(0.25f);
    owner.reset();
    Steps(4, 0.25f);
    EXPECT_FALSE(t.IsActive());
    // The value stays where the last frame before the release left it; nothing is written once the
    // target is gone.
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillAllStopsEverythingWithoutCompleting) {
    float x = -1, y = -1;
    int completions = 0;
    auto count = [&] { ++completions; };
    Tweens.Float(0, 1, 1, ServiceSetter(x)).OnComplete(count);
    Tweens.Delay(1).SetDelay(2).OnComplete(count);
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Float(0, 1, 1, ServiceSetter(y)).OnComplete(count)).AppendCallback(count);
    seq.OnComplete(count);
    Step(0.25f);
    // The four are the float, the delay, the sequence and the float inside it; the appended
    // callback is not counted.
    EXPECT_EQ(Tweens.ActiveCount(), 4);  // tweens inside a sequence count on their own
    EXPECT_EQ(Tweens.KillAll(), 4);
    EXPECT_EQ(Tweens.ActiveCount(), 0);
    const float xAtKill = x, yAtKill = y;
    // Three seconds outlast everything that was killed, including the 2 s wait and 1 s run of the
    // delay.
    Steps(12, 0.25f);
    EXPECT_EQ(x, xAtKill);
    EXPECT_EQ(y, yAtKill);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillAllWithCompleteFinishesEachOnce) {
    float x = -1;
    int completions = 0;
    Tweens.Float(0, 1, 1, ServiceSetter(x)).OnComplete([&] { ++completions; });
    Tweens.Delay(1).OnComplete([&] { ++completions; });
    // No frame has run yet, so completing must also work for tweens that have never played.
    EXPECT_EQ(Tweens.KillAll(true), 2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace Engine
