// Routines: resuming many suspended routines each frame, and starting them.

#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace {

struct Host : Engine::Component {};

Engine::Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine Sleeper() {
    for (;;) co_await Engine::WaitSeconds(1e9);
}

// One frame with 10,000 routines waiting for the next frame (each resumes).
void BM_ResumeTenThousandRoutines(benchmark::State& state) {
    Engine::World world;
    auto& host = world.CreateNode("host").AddComponent<Host>();
    int ticks = 0;
    for (int i = 0; i < 10000; ++i) host.StartRoutine(Ticker(ticks));
    for (auto _ : state) world.Step(Engine::kFixedStep);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_ResumeTenThousandRoutines)->Unit(benchmark::kMicrosecond);

// One frame with 10,000 routines suspended on a long wait (each is checked, none resumes).
void BM_CheckTenThousandSuspendedRoutines(benchmark::State& state) {
    Engine::World world;
    auto& host = world.CreateNode("host").AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host.StartRoutine(Sleeper());
    for (auto _ : state) world.Step(Engine::kFixedStep);
}
BENCHMARK(BM_CheckTenThousandSuspendedRoutines)->Unit(benchmark::kMicrosecond);

// Starting and stopping 10,000 routines.
void BM_StartAndStopTenThousandRoutines(benchmark::State& state) {
    Engine::World world;
    auto& host = world.CreateNode("host").AddComponent<Host>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) host.StartRoutine(Sleeper());
        host.StopAllRoutines();
    }
}
BENCHMARK(BM_StartAndStopTenThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
