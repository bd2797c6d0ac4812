// The content tool's costs: one search step (write a state, exchange, read it back), a whole solve,
// and the validation of one level, on shipped levels of the main line.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/board/Level.h"
#include "game/core/solver/SearchBoard.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentLoader.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/LevelValidator.h"
#include "tools/content/ToolContent.h"

using namespace Halvex;

namespace {

const ContentTool::ToolContent& Content() {
    static const ContentTool::ToolContent content(Core::ContentLoader::DefaultContentDir());
    return content;
}

std::filesystem::path Shipped(const char* name) {
    return Core::ContentLoader::DefaultContentDir() / "levels/default" / name;
}

// One step of the search on the tallest building: restore a state, exchange at a floor, read back.
void BM_SearchStep(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    auto settings = Core::ContentLoader().LoadLevel(Shipped("099.json"));
    auto stage = Content().NewStage();
    Core::Level& level = stage->Build(*settings);
    ContentTool::SearchBoard board(level, stage->GetWorld());
    std::vector<uint8_t> start(static_cast<size_t>(board.PlaceCount())), next(start.size());
    board.Read(start.data());
    int floor = 0;
    for (auto _ : state) {
        board.Write(start.data());
        board.Exchange(floor);
        board.Read(next.data());
        benchmark::DoNotOptimize(next.data());
        floor = (floor + 5) % board.FloorCount();
    }
}
BENCHMARK(BM_SearchStep)->Unit(benchmark::kMicrosecond);

// A whole solve (the level built afresh each time, outside the timing).
void BM_Solve(benchmark::State& state, const char* file) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    auto settings = Core::ContentLoader().LoadLevel(Shipped(file));
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = Content().NewStage();
        Core::Level& level = stage->Build(*settings);
        state.ResumeTiming();
        const auto result = ContentTool::LevelSolver(level, stage->GetWorld()).Solve({});
        benchmark::DoNotOptimize(result.Moves);
        state.counters["states"] = static_cast<double>(result.Nodes);
    }
}
BENCHMARK_CAPTURE(BM_Solve, Level030, "030.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, Level070, "070.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, Level091, "091.json")->Unit(benchmark::kMillisecond);

// Validating one file: load, checks, and the replay of its solution frame by frame.
void BM_ValidateLevel(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    const ContentTool::LevelValidator validator(Content());
    const auto file = Shipped("091.json");
    for (auto _ : state) benchmark::DoNotOptimize(validator.CheckFile(file));
}
BENCHMARK(BM_ValidateLevel)->Unit(benchmark::kMillisecond);

}  // namespace
