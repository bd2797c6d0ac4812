#pragma once
// A TweenService driven by hand-made frames: time is passed in, never read from a clock.
// Step sizes in these tests are binary fractions (0.125, 0.25, ...) so sums are exact.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"

namespace Engine::Testing {

class TweenFixture : public ::testing::Test {
protected:
    // One frame: `game` scaled seconds and `real` unscaled seconds (the same unless given).
    void Step(float game, float real = -1) {
        _time.FrameCount += 1;
        _time.DeltaTime = game;
        _time.UnscaledDeltaTime = real < 0 ? game : real;
        _time.GameTime += _time.DeltaTime;
        _time.RealTime += _time.UnscaledDeltaTime;
        Tweens.Update(_time);
    }
    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) Step(dt);
    }

    TweenService Tweens;

private:
    Time _time;
};

}  // namespace Engine::Testing
