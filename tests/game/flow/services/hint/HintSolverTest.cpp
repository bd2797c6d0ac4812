// The hint: played for real on every shipped plain and bonus level it wins in the level's fewest
// moves; after a wrong move it still finds the fewest, and its lower bound loses none on boards in
// play; it names a dead end; a stopped search names nothing; and the worker delivers on the main
// thread only the answer to the last question.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>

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

namespace Halvex::Core {
namespace {

const AppContent& Content() {
    static const AppContent content = AppContent::Load(ContentLoader::DefaultContentDir());
    return content;
}

std::shared_ptr<LevelSettings> Shipped(const std::string& catalogue, const std::string& file) {
    return ContentLoader().LoadLevel(ContentLoader::DefaultContentDir() / "levels" / catalogue / file);
}

constexpr float kStep = 0.1f;

// A level played with the game's real frames (long ones: the rules do not depend on their length,
// and the sanitizer build runs this too), with the hint's own board beside it.
struct Played {
    explicit Played(std::shared_ptr<LevelSettings> s)
        : Played(std::move(s), std::make_shared<LevelStage>(Content())) {}
    // On a stage that plays one level after another (building a stage is the slow part).
    Played(std::shared_ptr<LevelSettings> s, std::shared_ptr<LevelStage> stage)
        : Settings(std::move(s)),
          StageOwner(std::move(stage)),
          Stage(*StageOwner),
          Board(Stage.Build(*Settings)),
          Runner(Stage.GetWorld(), Board, kStep),
          Hints(Content(), *Settings) {
        Runner.Start();
    }
    HintAnswer Ask() { return Hints.Answer(HintQuestion::Read(Board, Stage.GetWorld())); }
    // Taps the hinted floors until the level ends; the moves that took.
    int FollowHints() {
        for (int guard = 0; guard < 64 && Runner.Result() == "playing"; ++guard) {
            const HintAnswer answer = Ask();
            if (!answer.IsMove()) return -1;
            const int before = Board.IndependentStepsCounter();
            EXPECT_TRUE(Runner.Tap(answer.Floor));
            // Each hinted move takes one from the fewest left (a free tap, none).
            if (Runner.Result() == "playing") {
                EXPECT_EQ(Ask().MovesToWin, answer.MovesToWin - (Board.IndependentStepsCounter() - before));
            }
        }
        return Runner.Result() == "won" ? Board.IndependentStepsCounter() : -1;
    }

    std::shared_ptr<LevelSettings> Settings;
    std::shared_ptr<LevelStage> StageOwner;
    LevelStage& Stage;
    Level& Board;
    ScenarioRunner Runner;
    HintSolver Hints;
};

TEST(Hint, OnEveryShippedPlainAndBonusLevelTheHintsWinInTheFewestMoves) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    int levels = 0;
    auto stage = std::make_shared<LevelStage>(Content());
    for (const char* catalogue : {"default", "bonus"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(ContentLoader::DefaultContentDir() / "levels" / catalogue)) {
            auto settings = ContentLoader().LoadLevel(entry.path());
            if (settings->Type != LevelType::Simple && settings->Type != LevelType::Bonus) continue;
            SCOPED_TRACE(entry.path().string());
            Played level(settings, stage);
            const HintAnswer first = level.Ask();
            ASSERT_TRUE(first.IsMove());
            EXPECT_EQ(first.MovesToWin, settings->StepsToSolve);
            EXPECT_EQ(level.FollowHints(), settings->StepsToSolve);
            ++levels;
        }
    }
    EXPECT_GE(levels, 100);  // the whole of both catalogues was read
}

TEST(Hint, AfterAWrongMoveItLeadsToAWinInTheFewestMovesFromThere) {
    for (const char* file : {"003.json", "012.json", "024.json", "051.json"}) {
        SCOPED_TRACE(file);
        Played level(Shipped("default", file));
        const int route = level.Ask().Floor;
        const int floors = static_cast<int>(level.Board.Floors.size());
        const int wrong = route == 1 ? 2 % floors : 1;  // a move to another floor than the cabin's
        ASSERT_TRUE(level.Runner.Tap(wrong));
        const HintAnswer after = level.Ask();
        ASSERT_TRUE(after.IsMove());
        // No win is shorter: a search without the lower bound (with it, on the taller boards) finds
        // none in one move less.
        LevelStage check(Content());
        Level& board = check.Build(*level.Settings);
        SolveOptions fewer;
        fewer.Guided = floors >= 5;
        fewer.MaxMoves = after.MovesToWin - 1;
        const HintQuestion question = HintQuestion::Read(level.Board, level.Stage.GetWorld());
        EXPECT_EQ(
            LevelSolver(board, check.GetWorld()).SolveFrom(question.Codes, question.CabinFloor, fewer).Result,
            SolveResult::Outcome::NoSolution);
        EXPECT_EQ(level.FollowHints(), 1 + after.MovesToWin);
    }
}

TEST(Hint, TheLowerBoundKeepsTheFewestMovesOnBoardsInPlay) {
    // Boards two moves in (any two, free taps and dead ends among them), with hidden and fat
    // characters and a closed cabin place: the search with the lower bound and the plain search
    // agree on the outcome and the fewest moves.
    for (const char* file : {"023.json", "033.json"}) {
        SCOPED_TRACE(file);
        const auto settings = Shipped("default", file);
        auto stage = std::make_shared<LevelStage>(Content());
        LevelStage check(Content());
        Level& board = check.Build(*settings);
        for (int first = 0; first < settings->Floors; ++first) {
            for (int second = 0; second < settings->Floors; ++second) {
                SCOPED_TRACE(testing::Message() << "taps " << first << ", " << second);
                Played level(settings, stage);
                ASSERT_TRUE(level.Runner.Tap(first));
                if (level.Runner.Result() == "playing") {
                    ASSERT_TRUE(level.Runner.Tap(second));
                }
                const HintQuestion question = HintQuestion::Read(level.Board, level.Stage.GetWorld());
                SolveOptions guided, plain;
                guided.MaxMoves = plain.MaxMoves = question.MovesLeft;
                plain.Guided = false;
                LevelSolver solver(board, check.GetWorld());
                const SolveResult a = solver.SolveFrom(question.Codes, question.CabinFloor, guided);
                const SolveResult b = solver.SolveFrom(question.Codes, question.CabinFloor, plain);
                EXPECT_EQ(a.Result, b.Result);
                EXPECT_EQ(a.Moves, b.Moves);
                EXPECT_LE(a.Expanded, b.Expanded);
            }
        }
    }
}

TEST(Hint, ABoardWithNoWinLeftIsADeadEnd) {
    Played level(Shipped("default", "003.json"));  // three floors, 7 moves, won in 3
    for (int tap : {1, 0, 1, 0, 1, 0}) level.Runner.Tap(tap);
    ASSERT_EQ(level.Runner.Result(), "playing");
    EXPECT_EQ(level.Board.Steps(), 1);
    EXPECT_TRUE(level.Ask().IsDeadEnd());
}

TEST(Hint, AStoppedSearchNamesNothing) {
    Played level(Shipped("default", "051.json"));
    level.Runner.Tap(1);  // off the known route: the board must be searched
    std::atomic<bool> stop{true};
    const HintAnswer answer =
        level.Hints.Answer(HintQuestion::Read(level.Board, level.Stage.GetWorld()), &stop);
    EXPECT_EQ(answer.Result, HintAnswer::Kind::Unknown);
}

TEST(Hint, TheBoardATripWillMakeIsTheBoardItMakes) {
    // Asked as the cabin leaves (the move already counted), about the board on its arrival.
    Played level(Shipped("default", "051.json"));
    HintQuestion leaving = HintQuestion::Read(level.Board, level.Stage.GetWorld());
    leaving.ExchangeAt = leaving.CabinFloor = 3;
    leaving.MovesLeft -= 1;
    ASSERT_TRUE(level.Runner.Tap(3));
    EXPECT_EQ(level.Hints.Resolve(leaving), HintQuestion::Read(level.Board, level.Stage.GetWorld()));
}

// On its thread, and searching on the main thread where no thread can be started (the browser):
// either way the answer comes through the queue, and a cancelled question's never does.
class HintWorkerModes : public testing::TestWithParam<bool> {};

TEST_P(HintWorkerModes, AnswersOnTheMainThreadAndOnlyTheLastQuestion) {
    auto queue = std::make_shared<Engine::MainThreadQueue>();
    HintWorker worker(Content(), queue, GetParam());
    auto settings = Shipped("default", "051.json");
    LevelStage stage(Content());
    Level& board = stage.Build(*settings);
    ScenarioRunner runner(stage.GetWorld(), board);
    runner.Start();

    int answers = 0;
    HintAnswer last;
    auto count = [&](const HintAnswer& a) {
        ++answers;
        last = a;
    };
    ASSERT_TRUE(worker.Ask(board, stage.GetWorld(), count));
    worker.WaitUntilIdle();
    EXPECT_EQ(answers, 0);  // nothing runs before the main thread takes it
    queue->RunPending();
    ASSERT_EQ(answers, 1);
    EXPECT_TRUE(last.IsMove());
    EXPECT_EQ(last.MovesToWin, settings->StepsToSolve);

    runner.Tap(1);
    ASSERT_TRUE(worker.Ask(board, stage.GetWorld(), count));
    worker.Cancel();  // the player tapped: that board's answer never comes
    worker.WaitUntilIdle();
    queue->RunPending();
    EXPECT_EQ(answers, 1);

    // A level the search cannot drive is refused at once.
    auto tower = Shipped("default", "005.json");
    LevelStage towerStage(Content());
    EXPECT_FALSE(worker.Ask(towerStage.Build(*tower), towerStage.GetWorld(), count));
}

INSTANTIATE_TEST_SUITE_P(Threads, HintWorkerModes, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "InBackground" : "OnTheMainThread";
                         });

}  // namespace
}  // namespace Halvex::Core
