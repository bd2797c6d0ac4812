// Building the largest level from its template: the node tree, its scope, injection and dressing;
// then the same with parsing the level file first.

#include <benchmark/benchmark.h>

#include "LargestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentLoader.h"
#include "tools/content/LevelWriter.h"

using namespace Halvex::Core;

namespace {

void BM_BuildLargestLevel(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    auto settings = Liftwell::Bench::LargestLevel();
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    for (auto _ : state) benchmark::DoNotOptimize(&stage.Build(settings));
}
BENCHMARK(BM_BuildLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_ParseAndBuildLargestLevel(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    std::string text = Halvex::ContentTool::LevelWriter::Write(Liftwell::Bench::LargestLevel(), {});
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    for (auto _ : state) {
        LevelSettings parsed = ContentLoader::ParseLevel(text, "largest.json");
        benchmark::DoNotOptimize(&stage.Build(parsed));
    }
}
BENCHMARK(BM_ParseAndBuildLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
