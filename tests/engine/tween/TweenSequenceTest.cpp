/*
 * Checks how a sequence places tweens, gaps and callbacks on one timeline and plays them. The
 * fixture advances time by fixed frames, while setters write into local floats and callbacks count
 * or note their names, so the tests can compare values and firing order after each frame. Later
 * cases cover loops, both ways of killing a sequence, and changes that are refused. Tweens are
 * added before the first step, since a started sequence accepts no more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace Engine {
namespace {

using TweenSequence = Testing::TweenFixture;
using Strings = std::vector<std::string>;

// -1 in a probe means "never written".
auto Setter(float& into) {
    // The lambda refers to the caller's variable, not to a copy, so that variable must live as
    // long as the tween can still write.
    return [&into](float v) { into = v; };
}

TEST_F(TweenSequence, AppendPlaysInTurnAndJoinPlaysAlongside) {
    float a = -1, b = -1, c = -1;
    int completions = 0;
    SequenceHandle seq = Tweens.Sequence();
    TweenHandle first = Tweens.Float(0, 1, 1, Setter(a)).SetEase(Ease::Linear);
    seq.Append(first)
        .Join(Tweens.Float(0, 1, 1, Setter(b)).SetEase(Ease::Linear))
        .Append(Tweens.Float(0, 1, 0.5f, Setter(c)).SetEase(Ease::Linear));
    seq.OnComplete([&] { ++completions; });
    // The joined tween shares the first one's second and adds no length: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, -1.0f);
    // Now at 1.25 s: the first two are done, and the third, which began at 1 s, is halfway through
    // its 0.5 s.
    Step(0.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(first.IsActive());  // children live as long as their sequence
    Step(0.25f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(Tweens.ActiveCount(), 0);
}

TEST_F(TweenSequence, AChildCapturesItsStartWhenReachedAndItsDelayIsPartOfItsSlot) {
    float x = 0;
    SequenceHandle seq = Tweens.Sequence();
    seq.AppendInterval(1).Append(
        Tweens.To([&] { return x; }, Setter(x), 10.0f, 1).SetEase(Ease::Linear).SetDelay(0.5f));
    // 1 s of interval, 0.5 s of delay and 1 s of tween.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Step(1.0f);
    x = 6;  // moved by someone else before the child's turn
    Step(0.25f);
    EXPECT_EQ(x, 6.0f);  // still in the child's delay
    Step(0.25f);
    EXPECT_EQ(x, 6.0f);  // reached: starts from where the value is now
    // At 2 s the child is half through its second, and halfway from 6 to 10 is 8. Had it taken its
    // start when it was created, it would run from 0 and give 5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 8.0f);
}

TEST_F(TweenSequence, InsertedCallbackFiresOnceAtItsTime) {
    Strings fired;
    SequenceHandle seq = Tweens.Sequence();
    // The callbacks are added out of time order, and one sits at 0, which the first frame already
    // has to fire.
    seq.Append(Tweens.Delay(1))
        .InsertCallback(0.5f, [&] { fired.push_back("half"); })
        .InsertCallback(0, [&] { fired.push_back("start"); })
        .AppendCallback([&] { fired.push_back("end"); });
    Step(0.25f);
    EXPECT_EQ(fired, Strings({"start"}));
    Step(0.25f);
    EXPECT_EQ(fired, Strings({"start", "half"}));  // reaching its time exactly is enough
    Step(0.25f);
    EXPECT_EQ(fired, Strings({"start", "half"}));
    Step(0.25f);
    EXPECT_EQ(fired, Strings({"start", "half", "end"}));
    Steps(4, 0.25f);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TweenSequence, ALongFrameFiresEveryPassedCallbackInTimeOrderOncePerLoop) {
    Strings fired;
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Delay(1))
        .InsertCallback(0.75f, [&] { fired.push_back("b"); })
        .InsertCallback(0.25f, [&] { fired.push_back("a"); });
    seq.SetLoops(2).OnComplete([&] { fired.push_back("done"); });
    // A single frame covers both one-second loops. "b" was added first but lies later on the
    // timeline, so "a" must fire before it in each loop.
    Step(5.0f);
    EXPECT_EQ(fired, Strings({"a", "b", "a", "b", "done"}));
}

TEST_F(TweenSequence, PrependIntervalShiftsEverything) {
    float x = -1;
    int calls = 0;
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Float(0, 1, 1, Setter(x)).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++calls; })
        .PrependInterval(1);
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    Step(0.75f);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(calls, 0);
    Step(0.75f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenSequence, StartDelayAndEaseApplyToTheWholeTimeline) {
    float x = -1;
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Float(0, 1, 1, Setter(x)).SetEase(Ease::Linear));
    seq.SetDelay(0.5f).SetEase(Ease::InQuad);
    Step(0.25f);
    EXPECT_EQ(x, -1.0f);
    Step(0.75f);  // 0.5 s into the timeline, eased to InQuad(0.5) = 0.25
    EXPECT_FLOAT_EQ(x, 0.25f);
    // Total time is now 1.5 s, the 0.5 s delay plus the 1 s timeline, so the value reaches its
    // end.
    Step(0.5f);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenSequence, YoyoLoopsPlayTheTimelineBackwards) {
    float x = -1;
    int completions = 0;
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Float(0, 10, 1, Setter(x)).SetEase(Ease::Linear));
    seq.SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // 0.25 s into the backward loop, so the value has come down from 10 to 7.5. The second loop
    // then ends at the start value, 0.
    Step(1.25f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(0.75f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequence, RestartLoopsRewindEveryChildToItsStart) {
    float a = -1, b = -1;
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Float(0, 1, 1, Setter(a)).SetEase(Ease::Linear))
        .Append(Tweens.Float(0, 1, 1, Setter(b)).SetEase(Ease::Linear));
    seq.SetLoops(2);
    // One loop lasts 2 s, so 2.5 s is one full loop plus 0.5 s.
    Step(2.5f);  // half way through the first child of the second loop
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);  // rewound, not left at the end of the first loop
    EXPECT_EQ(seq.CompletedLoops(), 1);
    Step(1.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, KillStopsItAndItsChildrenWithoutAnyCompletion) {
    float x = -1;
    int completions = 0;
    // One counter serves the child, the appended callback and the sequence, so a single 0 at the
    // end shows that none of them fired.
    auto count = [&] { ++completions; };
    SequenceHandle seq = Tweens.Sequence();
    TweenHandle child = Tweens.Float(0, 1, 1, Setter(x)).SetEase(Ease::Linear).OnComplete(count);
    seq.Append(child).AppendCallback(count);
    seq.OnComplete(count);
    Step(0.5f);
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    Steps(4, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens.ActiveCount(), 0);
}

TEST_F(TweenSequence, KillWithCompleteEndsEveryChildAndFiresEachRemainingCallbackOnce) {
    float a = -1, b = 3;
    Strings fired;
    // Copies the pointer to the text, which is a string literal and outlives the test, and appends
    // it to the shared list, so the list records the order.
    auto note = [&](const char* what) { return [&fired, what] { fired.push_back(what); }; };
    SequenceHandle seq = Tweens.Sequence();
    seq.InsertCallback(0, note("0"))
        .Append(Tweens.Float(0, 1, 1, Setter(a)).OnComplete(note("a done")))
        .InsertCallback(0.5f, note("0.5"))
        .Append(Tweens.To([&] { return b; }, Setter(b), 5.0f, 1).OnComplete(note("b done")))
        .AppendCallback(note("2"));
    seq.OnComplete(note("sequence done"));
    Step(0.75f);
    EXPECT_EQ(fired, Strings({"0", "0.5"}));
    seq.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 5.0f);  // never reached before the kill: it starts from 3 and ends at once
    // The kill plays out the rest in timeline order: the child ending at 1 s, the one ending at 2
    // s, the callback at 2 s, then the sequence's own completion. The two callbacks that had
    // already fired are not repeated.
    EXPECT_EQ(fired, Strings({"0", "0.5", "a done", "b done", "2", "sequence done"}));
    Steps(4, 0.5f);
    EXPECT_EQ(fired.size(), 6u);
}

TEST_F(TweenSequence, ACallbackMayKillItsOwnSequence) {
    float a = -1, b = -1;
    int completions = 0;
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Float(0, 1, 1, Setter(a)).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { seq.Kill(); })
        .Append(Tweens.Float(0, 1, 1, Setter(b)));
    seq.OnComplete([&] { ++completions; });
    // One frame passes the callback at 0.5 s and the start of the second child at 1 s. The kill
    // must take effect within the frame, so that child never writes and b stays -1.
    Step(1.5f);
    EXPECT_EQ(a, 1.0f);  // played up to the frame's time before the callback's turn
    EXPECT_EQ(b, -1.0f);
    Steps(4, 0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens.ActiveCount(), 0);
}

TEST_F(TweenSequence, RefusesTweensAndChangesItCannotPlayAndSaysWhy) {
    CaptureLog log;
    float x = -1, y = -1;
    TweenHandle alreadyRunning = Tweens.Float(0, 1, 1, Setter(x)).SetEase(Ease::Linear);
    SequenceHandle seq = Tweens.Sequence();
    seq.Append(Tweens.Float(0, 1, 1, Setter(y)));
    // Starts both the loose tween and the sequence, which is what makes the first two attempts
    // below invalid.
    Step(0.25f);

    Tweens.Sequence().Append(alreadyRunning);
    EXPECT_TRUE(log.Contains("has already started", LogLevel::Warning));
    seq.Append(Tweens.Delay(1));
    EXPECT_TRUE(log.Contains("the sequence has already started", LogLevel::Warning));
    Tweens.Sequence().Append(seq);
    EXPECT_TRUE(log.Contains("cannot be nested", LogLevel::Warning));

    // The refused delay added nothing, so the length is still that of the one tween.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);  // the refused tween still plays on its own
}

}  // namespace
}  // namespace Engine
