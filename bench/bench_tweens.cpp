// Tween throughput: one frame of many running tweens, and the create/kill churn of effects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenService.h"

namespace {

Engine::Time Frame() {
    Engine::Time time;
    time.DeltaTime = Engine::kFixedStep;
    time.UnscaledDeltaTime = Engine::kFixedStep;
    return time;
}

// One endless float tween into each of `values`, with mixed eases, durations and loop types.
// direct: the tweens write straight into the values (Float with a float*), else through a setter.
void StartMixedTweens(Engine::TweenService& tweens, std::vector<float>& values, bool direct) {
    for (size_t i = 0; i < values.size(); ++i) {
        const auto ease = static_cast<Engine::Ease>(i % Engine::kEaseCount);
        const auto loop = i % 2 ? Engine::LoopType::Yoyo : Engine::LoopType::Restart;
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
        (direct ? tweens.Float(0, 1, duration, &values[i])
                : tweens.Float(0, 1, duration, [v = &values[i]](float x) { *v = x; }))
            .SetEase(ease)
            .SetLoops(-1, loop);
    }
}

// One Update of `count` endless float tweens with mixed eases and loop types.
void BM_UpdateRunningTweens(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    Engine::TweenService tweens;
    std::vector<float> values(count);
    StartMixedTweens(tweens, values, false);
    const Engine::Time time = Frame();
    for (auto _ : state) {
        tweens.Update(time);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(10000);

// The baseline for BM_UpdateRunningTweens: the same eases, durations and loop types over a plain
// array of structs written straight into the values, with nothing a tween engine adds (handles,
// callbacks, targets, sequences). The tween service's figure is read as a ratio to this one.
struct PlainEases {
    struct Plain {
        float From, To, Duration;
        double Time;
        Engine::Ease Ease;
        bool Yoyo;
    };
    std::vector<Plain> plain;
    std::vector<float> values;

    explicit PlainEases(size_t count) : plain(count), values(count) {
        for (size_t i = 0; i < count; ++i)
            plain[i] = {0,
                        1,
                        0.5f + static_cast<float>(i % 7) * 0.25f,
                        0,
                        static_cast<Engine::Ease>(i % Engine::kEaseCount),
                        i % 2 == 1};
    }
    void Update() {
        const float dt = Engine::kFixedStep;
        for (size_t i = 0; i < plain.size(); ++i) {
            Plain& p = plain[i];
            p.Time += dt;
            const double loops = p.Time / p.Duration;
            const double whole = std::floor(loops);
            float f = std::clamp(static_cast<float>(loops - whole), 0.0f, 1.0f);
            if (p.Yoyo && static_cast<int64_t>(whole) % 2 == 1) f = 1.0f - f;
            const float e = Engine::Evaluate(p.Ease, f);
            values[i] = e == 1.0f ? p.To : p.From + (p.To - p.From) * e;
        }
    }
};

void BM_UpdatePlainEaseArray(benchmark::State& state) {
    PlainEases plain(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        plain.Update();
        benchmark::DoNotOptimize(plain.values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}
BENCHMARK(BM_UpdatePlainEaseArray)->Arg(10000);

// The two above in one loop, frame for frame, so their ratio is taken under the same load: the
// time is the tween service's, "ratio" is it over the plain array's.
void RunningTweensOverPlainArray(benchmark::State& state, bool direct) {
    const auto count = static_cast<size_t>(state.range(0));
    Engine::TweenService tweens;
    std::vector<float> values(count);
    StartMixedTweens(tweens, values, direct);
    PlainEases plain(count);
    const Engine::Time time = Frame();
    double tweenSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tweens.Update(time);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
        const auto middle = std::chrono::steady_clock::now();
        plain.Update();
        benchmark::DoNotOptimize(plain.values.data());
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        const double t = std::chrono::duration<double>(middle - start).count();
        tweenSeconds += t;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(t);
    }
    if (plainSeconds > 0) state.counters["ratio"] = tweenSeconds / plainSeconds;
}
void BM_RunningTweensOverPlainArray(benchmark::State& state) {
    RunningTweensOverPlainArray(state, false);
}
BENCHMARK(BM_RunningTweensOverPlainArray)->Arg(10000)->UseManualTime();
void BM_DirectTweensOverPlainArray(benchmark::State& state) {
    RunningTweensOverPlainArray(state, true);
}
BENCHMARK(BM_DirectTweensOverPlainArray)->Arg(10000)->UseManualTime();

// One Update of `count` endless vec3 tweens (the shape of LocalMove) with the default ease.
void BM_UpdateRunningVec3Tweens(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    Engine::TweenService tweens;
    std::vector<glm::vec3> values(count);
    for (size_t i = 0; i < count; ++i) {
        glm::vec3* v = &values[i];
        tweens.To([v] { return *v; }, [v](glm::vec3 p) { *v = p; }, glm::vec3(1, 2, 3), 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    const Engine::Time time = Frame();
    for (auto _ : state) {
        tweens.Update(time);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_UpdateRunningVec3Tweens)->Arg(10000);

// One Update of `count` endless sequences of three tweens and a callback each.
void BM_UpdateRunningSequences(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    Engine::TweenService tweens;
    std::vector<float> values(count * 3);
    int callbacks = 0;
    for (size_t i = 0; i < count; ++i) {
        Engine::SequenceHandle seq = tweens.Sequence();
        for (size_t k = 0; k < 3; ++k)
            seq.Append(tweens.Float(0, 1, 0.25f, [v = &values[i * 3 + k]](float x) { *v = x; }));
        seq.AppendCallback([&callbacks] { ++callbacks; });
        seq.SetLoops(-1);
    }
    const Engine::Time time = Frame();
    for (auto _ : state) {
        tweens.Update(time);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(callbacks);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_UpdateRunningSequences)->Arg(1000);

// Creating then killing `count` tweens; after the first round every tween reuses a pooled slot.
void BM_CreateThenKillTweens(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    Engine::TweenService tweens;
    std::vector<Engine::TweenHandle> handles(count);
    float sink = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i)
            handles[i] = tweens.Float(0, 1, 1, [&sink](float x) { sink = x; }).SetEase(Engine::Ease::OutBack);
        for (Engine::TweenHandle& h : handles) h.Kill();
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_CreateThenKillTweens)->Arg(10000);

}  // namespace
