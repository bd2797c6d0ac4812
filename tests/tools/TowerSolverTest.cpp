// Tower levels in the content tool: the solver searches the orders of visits with the game's fight
// rule, the generator makes towers that the plain climb does not win, and the shipped towers prove.

#include <gtest/gtest.h>

#include "ToolsTestSupport.h"
#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelValidator.h"
#include "tools/content/RecipeTable.h"
#include "tools/content/TowerSolver.h"

namespace Halvex::ContentTool {
namespace {

using Liftwell::Testing::Content;
using Liftwell::Testing::LoadToolFixture;

// Floor 1 holds 3 (nearer) and 7, floor 2 a 9; the player starts at 5.
TEST(TowerSolver, FindsTheOnlyWinningOrder) {
    Core::LevelSettings settings = LoadToolFixture("tower.json");
    auto stage = Content().NewStage();
    const TowerSolver solver(stage->Build(settings));
    EXPECT_EQ(solver.PlayerLevel(), 5);
    EXPECT_EQ(solver.Enemies(), (std::vector<std::vector<int>>{{}, {3, 7}, {9}}));
    const TowerSolveResult result = solver.Solve();
    ASSERT_TRUE(result.Solved);
    EXPECT_EQ(result.Taps, (std::vector<int>{1, 2}));
    EXPECT_EQ(result.WinningOrders, 1u);
    EXPECT_TRUE(solver.Wins({1, 0, 2}));  // a detour to a cleared floor changes nothing
    EXPECT_FALSE(solver.Wins({2, 1}));
    EXPECT_FALSE(solver.Wins({1}));  // floor 2 never cleared
}

TEST(TowerSolver, ReportsATowerNobodyCanWin) {
    Core::LevelSettings settings = LoadToolFixture("tower.json");
    settings.Prefab.Characters[0].Level = 2;  // weaker than every enemy
    auto stage = Content().NewStage();
    const TowerSolveResult result = TowerSolver(stage->Build(settings)).Solve();
    EXPECT_FALSE(result.Solved);
    EXPECT_TRUE(result.Taps.empty());
}

TEST(TowerGenerator, EveryTowerRecipeGivesAProvenPuzzle) {
    const LevelGenerator generator(Content(), SolveOptions::kDefaultNodeLimit);
    ValidateOptions prove;
    prove.Prove = true;
    for (const LevelRecipe& r : RecipeTable::Default()) {
        if (!r.Tower) continue;
        SCOPED_TRACE(r.Name);
        const GeneratedLevel level = generator.Generate(r, 1);
        EXPECT_EQ(level.Settings.Type, Core::LevelType::Tower);
        EXPECT_EQ(level.Settings.Floors, r.Floors);
        EXPECT_EQ(level.Settings.StepsToSolve, r.Floors - 1);
        EXPECT_TRUE(LevelValidator(Content(), prove).CheckText(level.Text, r.FileName()).empty());
        // The plain climb, floor by floor from the bottom, loses.
        Core::LevelSettings built = level.Settings;
        auto stage = Content().NewStage();
        const TowerSolver solver(stage->Build(built));
        std::vector<int> climb;
        for (int f = 1; f < r.Floors; ++f) climb.push_back(f);
        EXPECT_FALSE(solver.Wins(climb));
        EXPECT_EQ(generator.Generate(r, 1).Text, level.Text);  // the same seed, the same tower
    }
}

TEST(TowerGenerator, RefusesATowerItCannotMake) {
    LevelRecipe r = TowerOf(4, 2, 3);
    r.Name = "default-005";
    r.Side = Core::ElevatorSide::Center;
    EXPECT_THROW(LevelGenerator::Check(r), std::invalid_argument);
    r = TowerOf(4, 0, 3);
    EXPECT_THROW(LevelGenerator::Check(r), std::invalid_argument);
}

}  // namespace
}  // namespace Halvex::ContentTool
