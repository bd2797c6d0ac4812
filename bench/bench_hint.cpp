// The hint's answer at the largest shipped plain level (the most places): at its start and along
// the proven route (a look-up), after a wrong first move (a search from that board, which the game
// starts on its worker thread as the cabin leaves), and the worker's whole round trip from the
// question to the answer on the main thread. The hint's answer is meant to take under 100 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "game/core/board/Level.h"
#include "game/core/solver/LevelSolver.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/hint/HintSolver.h"
#include "game/flow/services/hint/HintWorker.h"

using namespace Halvex::Core;

namespace {

const AppContent& Content() {
    static const AppContent content = AppContent::Load(ContentLoader::DefaultContentDir());
    return content;
}

// The shipped plain or bonus level with the most places.
std::shared_ptr<LevelSettings> LargestShipped() {
    std::shared_ptr<LevelSettings> largest;
    int most = -1;
    for (const char* catalogue : {"default", "bonus"})
        for (const auto& entry :
             std::filesystem::directory_iterator(ContentLoader::DefaultContentDir() / "levels" / catalogue)) {
            auto s = ContentLoader().LoadLevel(entry.path());
            if (s->Type != LevelType::Simple && s->Type != LevelType::Bonus) continue;
            const int places = s->Floors * s->FloorPlaces + s->ElevatorPlaces;
            if (places > most) most = places, largest = s;
        }
    return largest;
}

// The largest level started, and optionally one move made: `firstTap`, or by default one off its
// route.
struct Board {
    explicit Board(bool wrongMove, int firstTap = -1)
        : Settings(LargestShipped()),
          Stage(Content()),
          Level(Stage.Build(*Settings)),
          Runner(Stage.GetWorld(), Level) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Runner.Start();
        if (wrongMove) Runner.Tap(firstTap >= 0 ? firstTap : (Settings->Solution.front() == 1 ? 2 : 1));
        Question = HintQuestion::Read(Level, Stage.GetWorld());
    }
    std::shared_ptr<LevelSettings> Settings;
    LevelStage Stage;
    Halvex::Core::Level& Level;
    ScenarioRunner Runner;
    HintQuestion Question;
};

void BM_HintAtTheStartOfTheLargestLevel(benchmark::State& state) {
    Board board(false);
    HintSolver hints(Content(), *board.Settings);
    for (auto _ : state) benchmark::DoNotOptimize(hints.Answer(board.Question));
    state.SetLabel(board.Settings->Name);
}
BENCHMARK(BM_HintAtTheStartOfTheLargestLevel)->Unit(benchmark::kMillisecond);

// A board off every known route: the search itself, without the remembered routes.
void BM_HintAfterAWrongMoveOnTheLargestLevel(benchmark::State& state) {
    Board board(true);
    LevelStage stage(Content());
    Level& searched = stage.Build(*board.Settings);
    SolveOptions options;
    options.NodeLimit = HintSolver::kNodeLimit;
    options.MaxMoves = board.Question.MovesLeft;
    SolveResult last;
    for (auto _ : state) {
        const SolveResult result = LevelSolver(searched, stage.GetWorld())
                                       .SolveFrom(board.Question.Codes, board.Question.CabinFloor, options);
        benchmark::DoNotOptimize(result.Moves);
        last = result;
    }
    state.counters["states"] = static_cast<double>(last.Nodes);
    state.counters["expanded"] = static_cast<double>(last.Expanded);
    state.counters["moves"] = last.Solved() ? last.Moves : -1;
    state.counters["movesLeft"] = board.Question.MovesLeft;
    state.SetLabel(board.Settings->Name);
}
BENCHMARK(BM_HintAfterAWrongMoveOnTheLargestLevel)->Unit(benchmark::kMillisecond);

// Every first move the player can make on the largest level, each searched from its board: the
// time is for all of them, `slowest` (in ms) is the longest single answer.
void BM_HintAfterEveryFirstMoveOnTheLargestLevel(benchmark::State& state) {
    const int floors = LargestShipped()->Floors;
    std::vector<std::unique_ptr<Board>> boards;
    for (int tap = 0; tap < floors; ++tap) boards.push_back(std::make_unique<Board>(true, tap));
    LevelStage stage(Content());
    Level& searched = stage.Build(*boards.front()->Settings);
    double slowest = 0;
    size_t most = 0;
    for (auto _ : state) {
        for (const auto& board : boards) {
            SolveOptions options;
            options.NodeLimit = HintSolver::kNodeLimit;
            options.MaxMoves = board->Question.MovesLeft;
            const auto start = std::chrono::steady_clock::now();
            const SolveResult result =
                LevelSolver(searched, stage.GetWorld())
                    .SolveFrom(board->Question.Codes, board->Question.CabinFloor, options);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            most = std::max(most, result.Nodes);
            benchmark::DoNotOptimize(result.Moves);
        }
    }
    state.counters["slowest"] = slowest;
    state.counters["states"] = static_cast<double>(most);
    state.SetLabel(boards.front()->Settings->Name);
}
BENCHMARK(BM_HintAfterEveryFirstMoveOnTheLargestLevel)->Unit(benchmark::kMillisecond);

// From the press to the answer on the main thread, through the worker and the main-thread queue,
// for a board already answered (the quiet check after each move has usually answered it).
void BM_HintRoundTripThroughTheWorker(benchmark::State& state) {
    Board board(false);
    auto queue = std::make_shared<Engine::MainThreadQueue>();
    HintWorker worker(Content(), queue);
    int answers = 0;
    worker.Ask(board.Level, board.Stage.GetWorld(),
               [&](const HintAnswer&) { ++answers; });  // builds its board
    worker.WaitUntilIdle();
    queue->RunPending();
    for (auto _ : state) {
        worker.Ask(board.Level, board.Stage.GetWorld(), [&](const HintAnswer&) { ++answers; });
        worker.WaitUntilIdle();
        queue->RunPending();
    }
    benchmark::DoNotOptimize(answers);
}
BENCHMARK(BM_HintRoundTripThroughTheWorker)->Unit(benchmark::kMillisecond);

}  // namespace
