// The solver: known optima of small boards, boards it must refuse, and its lower bound checked
// against a search without it.

#include <gtest/gtest.h>

#include "ToolsTestSupport.h"
#include "engine/core/World.h"
#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/SolutionReplay.h"

namespace Halvex::ContentTool {
namespace {

using Liftwell::Testing::Content;
using Liftwell::Testing::LoadToolFixture;

SolveResult SolveLevel(Core::LevelSettings& settings, SolveOptions options = {}) {
    auto stage = Content().NewStage();
    Core::Level& level = stage->Build(settings);
    return LevelSolver(level, stage->GetWorld()).Solve(options);
}

struct KnownOptimum {
    const char* File;
    std::vector<int> Taps;
    int Moves;
};
void PrintTo(const KnownOptimum& k, std::ostream* os) {
    *os << k.File;
}

class SolverOptimum : public ::testing::TestWithParam<KnownOptimum> {};

TEST_P(SolverOptimum, FindsTheFewestMovesAndTheirTaps) {
    Core::LevelSettings settings = LoadToolFixture(GetParam().File);
    const SolveResult result = SolveLevel(settings);
    ASSERT_TRUE(result.Solved());
    EXPECT_EQ(result.Taps, GetParam().Taps);
    EXPECT_EQ(result.Moves, GetParam().Moves);
    EXPECT_EQ(LevelSolver::CountMoves(result.Taps), result.Moves);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SolverOptimum,
    ::testing::Values(
        // Each floor holds the other's pair: up, then back down.
        KnownOptimum{"tiny.json", {1, 0}, 2},
        // The fat character boards as one two-place passenger at the start and trades with a pair.
        KnownOptimum{"fat-pair.json", {1, 0}, 2},
        // The start's second exchange at floor 0 finishes it; floor 1's hidden character boards,
        // shows itself, and gets off again on a free tap where the cabin stands.
        KnownOptimum{"free-tap.json", {1, 1}, 1}),
    [](const auto& info) {
        std::string name = info.param.File;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

TEST(Solver, RefusesBoardsWithNoWin) {
    // With one cabin place closed the fat character can never board: every state is searched.
    Core::LevelSettings noRoom = LoadToolFixture("fat-no-room.json");
    const SolveResult stuck = SolveLevel(noRoom);
    EXPECT_EQ(stuck.Result, SolveResult::Outcome::NoSolution);
    EXPECT_GT(stuck.Nodes, 0u);

    // A win that takes more moves than allowed does not count.
    Core::LevelSettings tiny = LoadToolFixture("tiny.json");
    SolveOptions oneMove;
    oneMove.MaxMoves = 1;
    EXPECT_EQ(SolveLevel(tiny, oneMove).Result, SolveResult::Outcome::NoSolution);
}

TEST(Solver, StopsAtTheNodeLimit) {
    LevelRecipe recipe = Plain(6, 4, 3).Moves(1, 99);
    recipe.Name = "limit";
    GeneratedLevel level = LevelGenerator(Content(), SolveOptions::kDefaultNodeLimit).Generate(recipe, 5);
    SolveOptions tight;
    tight.NodeLimit = 5;
    const SolveResult result = SolveLevel(level.Settings, tight);
    EXPECT_EQ(result.Result, SolveResult::Outcome::LimitReached);
    EXPECT_LE(result.Nodes, 5u);
}

// The lower bound only orders the search: on boards with fat, hidden and locked places it finds
// the same optimum as the search without it, and the scenario runner agrees with its taps.
TEST(Solver, LowerBoundKeepsTheOptimum) {
    const LevelRecipe shapes[] = {
        Plain(3, 3, 2).Moves(1, 99),
        Plain(4, 3, 3).Fat(1).Hidden(1).Moves(1, 99),
        Plain(3, 3, 3).Closed(1).Hidden(2).Moves(1, 99),
        Plain(3, 2, 3).BothSides().Fat(1).Moves(1, 99),
    };
    const LevelGenerator generator(Content(), SolveOptions::kDefaultNodeLimit);
    for (size_t s = 0; s < std::size(shapes); ++s) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            LevelRecipe recipe = shapes[s];
            recipe.Name = "bound-" + std::to_string(s);
            recipe.Shuffle = recipe.Floors + static_cast<int>(seed);
            GeneratedLevel level = generator.Generate(recipe, seed);
            SCOPED_TRACE(recipe.Name + " seed " + std::to_string(seed));
            SolveOptions plain;
            plain.Guided = false;
            const SolveResult guided = SolveLevel(level.Settings);
            const SolveResult unguided = SolveLevel(level.Settings, plain);
            ASSERT_TRUE(guided.Solved() && unguided.Solved());
            EXPECT_EQ(guided.Moves, unguided.Moves);
            EXPECT_LE(guided.Expanded, unguided.Expanded);
            const ReplayOutcome replay = SolutionReplay::Run(Content(), level.Settings, guided.Taps);
            EXPECT_EQ(replay.Result, "won");
            EXPECT_EQ(replay.Moves, guided.Moves);
        }
    }
}

}  // namespace
}  // namespace Halvex::ContentTool
