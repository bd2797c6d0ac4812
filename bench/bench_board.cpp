// The exchange at the largest level, and a whole move from the tap to the settled board.

#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "LargestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Character.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"

using namespace Halvex::Core;

namespace {

// Every place of the level with its occupant, to put a board back as it was.
struct Snapshot {
    std::vector<std::pair<CharacterPlace*, Character*>> Places;
    explicit Snapshot(Level& level) {
        for (Floor* f : level.Floors)
            for (CharacterPlace* p : f->Places()) Places.emplace_back(p, p->Character);
        for (auto& p : level.Elevators[0]->Places()) Places.emplace_back(&p, p.Character);
    }
    void Restore() const {
        for (auto& [place, who] : Places) place->SetCharacter(who);
    }
};

// One exchange (reassignment and the walks it starts) at a floor of the largest level with a full
// cabin arriving: the board is put back before each exchange, outside the timing.
void BM_ExchangeLargestLevel(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    auto settings = Liftwell::Bench::LargestLevel();
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    Level& level = stage.Build(settings);
    auto& cabin = dynamic_cast<SimpleElevator&>(*level.Elevators[0]);
    // Load the cabin with six characters that belong elsewhere: board at floor 3 first.
    cabin.CharactersMoveHandler(*level.Floors[3]);
    Snapshot board(level);
    int moved = 0;
    uint64_t allocations = 0;
    // Timed by hand around the exchange alone: pausing the benchmark's own timer costs a system call
    // for its CPU clock each time, as long as a fast exchange itself.
    for (auto _ : state) {
        // The walks and turns of the last exchange end here, as they would within a second of
        // play; left running they would pile up over the iterations, which no game does.
        stage.GetWorld().Tweens().KillAll();
        board.Restore();
        const uint64_t before = Liftwell::Bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(cabin.CharactersMoveHandler(*level.Floors[7]));
        const auto end = std::chrono::steady_clock::now();
        allocations += Liftwell::Bench::Allocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++moved;
    }
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["cabin"] =
        static_cast<double>(cabin.Places().size() - cabin.GetElevatorFreePlacesAmount());
    benchmark::DoNotOptimize(moved);
}
BENCHMARK(BM_ExchangeLargestLevel)->Unit(benchmark::kMicrosecond)->UseManualTime();

// A whole move, driven frame by frame at 60 frames a second: trip, exchange, walks, settle.
void BM_WholeMoveLargestLevel(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    auto settings = Liftwell::Bench::LargestLevel();
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    Level& level = stage.Build(settings);
    ScenarioRunner runner(stage.GetWorld(), level);
    runner.Start();
    int floor = 0;
    for (auto _ : state) {
        floor = (floor + 7) % static_cast<int>(level.Floors.size());
        benchmark::DoNotOptimize(runner.Tap(floor));
        runner.TakeEvents();
    }
}
BENCHMARK(BM_WholeMoveLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
