#pragma once
// Time: the clocks of one World. Scaled game time drives the game; unscaled real time drives what
// must keep going while the game is paused (duel screens, the tournament clock). All values are
// seconds. Owned by the World; read-only for everybody else.

#include <cstdint>

namespace Engine {

enum class TimeKind : uint8_t { Game, Real };

struct Time {
    float DeltaTime = 0;          // scaled seconds of the current frame
    float UnscaledDeltaTime = 0;  // real seconds of the current frame
    double GameTime = 0;          // scaled seconds since the World started
    double RealTime = 0;          // real seconds since the World started
    float TimeScale = 1;
    int64_t FrameCount = 0;

    float Delta(TimeKind kind) const { return kind == TimeKind::Game ? DeltaTime : UnscaledDeltaTime; }
    double Now(TimeKind kind) const { return kind == TimeKind::Game ? GameTime : RealTime; }
};

// The default fixed frame step of tests and the headless runner.
inline constexpr float kFixedStep = 1.0f / 60.0f;

}  // namespace Engine
