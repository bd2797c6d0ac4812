#pragma once
// Robert Penner's easing equations, normalised: t runs from 0 to 1 and the result is 0 at t = 0 and 1 at
// t = 1 (Back and Elastic overshoot in between). One family per section; Ease.cpp maps names onto them.
// Polynomial families are constexpr; the ones that need <cmath> are plain inline (the web toolchain's
// clang does not treat std::sin and friends as constexpr).

#include <cmath>
#include <numbers>

namespace Engine::detail::ease {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Linear(float t) {
    return t;
}

// Sine
inline float InSine(float t) {
    return 1.0f - std::cos(t * Pi / 2.0f);
}
inline float OutSine(float t) {
    return std::sin(t * Pi / 2.0f);
}
inline float InOutSine(float t) {
    return -(std::cos(Pi * t) - 1.0f) / 2.0f;
}

// Powers: Quad (2), Cubic (3), Quart (4), Quint (5). InOut runs the In curve on the first half and
// mirrors it on the second, so the first half is 2^(n-1) * t^n.
template <int N>
constexpr float Pow(float x) {
    float r = 1.0f;
    for (int i = 0; i < N; ++i) r *= x;
    return r;
}
template <int N>
constexpr float InPow(float t) {
    return Pow<N>(t);
}
template <int N>
constexpr float OutPow(float t) {
    return 1.0f - Pow<N>(1.0f - t);
}
template <int N>
constexpr float InOutPow(float t) {
    return t < 0.5f ? Pow<N - 1>(2.0f) * Pow<N>(t) : 1.0f - Pow<N>(-2.0f * t + 2.0f) / 2.0f;
}

// Expo: 2^(10(t-1)) never reaches 0, so the ends are pinned explicitly.
inline float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
inline float OutExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
inline float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

// Circ: a quarter circle.
inline float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
inline float OutCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
inline float InOutCirc(float t) {
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                    : (std::sqrt(1.0f - Pow<2>(-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
}

// Elastic: a decaying sine; like Expo its envelope never reaches the ends by itself.
inline constexpr float ElasticPeriod = 2.0f * Pi / 3.0f;       // one wave per 0.3 of t
inline constexpr float ElasticInOutPeriod = 2.0f * Pi / 4.5f;  // one wave per 0.45 of t
inline float InElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ElasticPeriod);
}
inline float OutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * ElasticPeriod) + 1.0f;
}
inline float InOutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float wave = std::sin((20.0f * t - 11.125f) * ElasticInOutPeriod);
    return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * wave) / 2.0f
                    : (std::exp2(-20.0f * t + 10.0f) * wave) / 2.0f + 1.0f;
}

// Back: overshoots by about 10 % (s = 1.70158 is Penner's choice for that).
inline constexpr float BackOvershoot = 1.70158f;
inline constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float InBack(float t) {
    constexpr float s = BackOvershoot;
    return (s + 1.0f) * t * t * t - s * t * t;
}
constexpr float OutBack(float t) {
    constexpr float s = BackOvershoot;
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}
constexpr float InOutBack(float t) {
    constexpr float s = BackInOutOvershoot;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s + 1.0f) * u - s) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

// Bounce: four parabolas of shrinking height; 7.5625 = 2.75^2 makes the first one reach 1 at t = 1/2.75.
constexpr float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
constexpr float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
constexpr float InOutBounce(float t) {
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

}  // namespace Engine::detail::ease
