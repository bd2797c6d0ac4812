// Building the largest level from its template: the node tree, its scope, injection and dressing;
// then the same with parsing the level file first; and the parse alone, through the content
// loader's depth-capped document builder and through the JSON library's own, for comparison.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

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

void BM_ParseLargestLevelText(benchmark::State& state) {
    const std::string text = Halvex::ContentTool::LevelWriter::Write(Liftwell::Bench::LargestLevel(), {});
    for (auto _ : state) benchmark::DoNotOptimize(ContentLoader::ParseJson(text, "largest.json"));
}
BENCHMARK(BM_ParseLargestLevelText)->Unit(benchmark::kMicrosecond);

void BM_LibraryParseLargestLevelText(benchmark::State& state) {
    const std::string text = Halvex::ContentTool::LevelWriter::Write(Liftwell::Bench::LargestLevel(), {});
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_LibraryParseLargestLevelText)->Unit(benchmark::kMicrosecond);

}  // namespace
