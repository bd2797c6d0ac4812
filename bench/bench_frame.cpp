// Whole frames of the game: an idle frame at the largest shipped level (the whole game composed:
// scopes, screens, the level waiting for a tap), the same for the largest level the game allows
// in a level stage, and the heap allocations of frames in play there. Allocations are counted by the
// program's own operator new (AllocationCounter.h).

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "LargestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelFactory.h"
#include "game/flow/content/LevelSettings.h"

using namespace Halvex::Core;

namespace {

// A main-line level index that plays the shipped level with the most places.
int LargestShippedLevel() {
    AppContent content = AppContent::Load(ContentLoader::DefaultContentDir());
    const LevelDatabase& catalogue = *content.Game->DefaultLevelDatabase;
    auto places = [&](int index) {
        const LevelSettings& s = catalogue.GetLevelByIndex(LevelFactory::MapIndex(index, catalogue.Count()));
        return s.Floors * s.FloorPlaces;
    };
    int best = 0;
    for (int i = 0; i < 2 * catalogue.Count(); ++i)
        if (places(i) > places(best)) best = i;
    return best;
}

void CountTree(Engine::World& world, benchmark::State& state) {
    int nodes = 0, components = 0;
    for (auto& root : world.Roots())
        root->Walk(true, [&](const Engine::Node& n) {
            ++nodes;
            components += static_cast<int>(n.Components().size());
            return true;
        });
    state.counters["nodes"] = nodes;
    state.counters["components"] = components;
}

// The whole game at the largest shipped level, started and settled, waiting for a tap.
struct IdleGame {
    std::unique_ptr<GameApplication> App;
    Level* CurrentLevel = nullptr;
    IdleGame() {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        GameApplication::Options options;
        options.InMemory = true;
        options.StartLevel = LargestShippedLevel();
        App = std::make_unique<GameApplication>(options);
        App->Start();
        Engine::World& world = App->GetWorld();
        world.StepUntil([&] { return App->Game() && App->Game()->CurrentLevel(); }, 10);
        CurrentLevel = App->Game()->CurrentLevel();
        App->Game()->StartGame();
        world.StepUntil([&] { return ScenarioRunner::IsIdle(*CurrentLevel); }, 30);
        world.StepSeconds(5);  // let the screens' entrances and the start effects end
    }
};

void BM_IdleFrameWholeGame(benchmark::State& state) {
    IdleGame game;
    Engine::World& world = game.App->GetWorld();
    const uint64_t before = Liftwell::Bench::Allocations();
    for (auto _ : state) world.Step(Engine::kFixedStep);
    state.counters["allocs/frame"] = static_cast<double>(Liftwell::Bench::Allocations() - before) /
                                     static_cast<double>(state.iterations());
    state.counters["floors"] = static_cast<double>(game.CurrentLevel->Floors.size());
    state.counters["level"] = game.CurrentLevel->Settings->Id;
    CountTree(world, state);
}
BENCHMARK(BM_IdleFrameWholeGame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameLargestLevelStage(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    auto settings = Liftwell::Bench::LargestLevel();
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    Level& level = stage.Build(settings);
    ScenarioRunner runner(stage.GetWorld(), level);
    runner.Start();
    stage.GetWorld().StepSeconds(2);
    for (auto _ : state) stage.GetWorld().Step(Engine::kFixedStep);
    CountTree(stage.GetWorld(), state);
}
BENCHMARK(BM_IdleFrameLargestLevelStage)->Unit(benchmark::kMicrosecond);

// Frames in play at the largest level (endless steps): each iteration is one move (the trip, the
// exchange, the walks and the settling), played frame by frame. Reports the allocations per frame on
// average, and those of the frames other than the one with the exchange.
void BM_PlayFramesLargestLevel(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    auto settings = Liftwell::Bench::LargestLevel();
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    Level& level = stage.Build(settings);
    ScenarioRunner runner(stage.GetWorld(), level);
    runner.Start();
    Engine::World& world = stage.GetWorld();
    auto& cabin = dynamic_cast<SimpleElevator&>(*level.Elevators[0]);
    const int floors = static_cast<int>(level.Floors.size());
    int floor = 0;
    uint64_t frames = 0, allocations = 0, outsideExchange = 0, framesWithAllocations = 0;
    for (auto _ : state) {
        floor = (floor + 7) % floors;
        if (floor == cabin.CurrentFloorIndex()) floor = (floor + 1) % floors;
        cabin.MoveTo(level.Floors[static_cast<size_t>(floor)]);
        bool settled = false;
        for (int i = 0; i < 6000 && !settled; ++i) {
            const uint64_t at = Liftwell::Bench::Allocations();
            const bool wasMoving = cabin.IsMoving();
            world.Step(Engine::kFixedStep);
            const uint64_t made = Liftwell::Bench::Allocations() - at;
            allocations += made;
            if (!(wasMoving && !cabin.IsMoving())) outsideExchange += made;  // the arrival runs the exchange
            framesWithAllocations += made > 0;
            ++frames;
            settled = ScenarioRunner::IsIdle(level);
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["outside exchange"] = static_cast<double>(outsideExchange) / static_cast<double>(frames);
    state.counters["frames with allocs"] = static_cast<double>(framesWithAllocations);
}
BENCHMARK(BM_PlayFramesLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
