// Chest levels in the content tool: the solver searches the orders of visits with the game's key
// rule, and the generator makes chest levels that the plain climb does not win.

#include <gtest/gtest.h>

#include <set>

#include "ToolsTestSupport.h"
#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "tools/content/ChestSolver.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelValidator.h"
#include "tools/content/RecipeTable.h"

namespace Halvex::ContentTool {
namespace {

using Core::Category;
using Liftwell::Testing::Content;
using Liftwell::Testing::ReadText;

TEST(ChestGenerator, EveryChestRecipeGivesAProvenPuzzle) {
    const LevelGenerator generator(Content(), SolveOptions::kDefaultNodeLimit);
    ValidateOptions prove;
    prove.Prove = true;
    for (const LevelRecipe& r : RecipeTable::Default()) {
        if (!r.Chest) continue;
        SCOPED_TRACE(r.Name);
        const GeneratedLevel level = generator.Generate(r, 1);
        EXPECT_EQ(level.Settings.Type, Core::LevelType::Chest);
        EXPECT_EQ(level.Settings.StepsToSolve, r.Floors - 1);
        EXPECT_TRUE(LevelValidator(Content(), prove).CheckText(level.Text, r.FileName()).empty());
        Core::LevelSettings built = level.Settings;
        auto stage = Content().NewStage();
        const ChestSolver solver(stage->Build(built));
        EXPECT_TRUE(solver.Wins(level.Solution));
        std::vector<int> climb;
        for (int f = 1; f < r.Floors; ++f) climb.push_back(f);
        EXPECT_FALSE(solver.Wins(climb));                      // the plain climb meets a wrong lock
        EXPECT_EQ(generator.Generate(r, 1).Text, level.Text);  // the same seed, the same level
        // The shipped file is what the recipe makes, so generating again leaves it as it is.
        EXPECT_EQ(ReadText(Core::ContentLoader::DefaultContentDir() / "levels" / r.Folder() / r.FileName()),
                  level.Text);
    }
}

// The first chest level's keys come in the first colours, in the order they are used: the bearer
// holds Group1, and each chest's next key is the lowest group not used before along the route.
TEST(ChestGenerator, KeysInOrderRenameTheKeysAlongTheRoute) {
    const LevelRecipe& r = RecipeTable::Default()[9];  // default-010
    ASSERT_TRUE(r.KeysInOrder);
    const GeneratedLevel level = LevelGenerator(Content(), SolveOptions::kDefaultNodeLimit).Generate(r, 1);
    Core::LevelSettings settings = level.Settings;
    auto stage = Content().NewStage();
    const ChestSolver solver(stage->Build(settings));
    EXPECT_EQ(solver.Key(), Category::Group1);
    int next = static_cast<int>(Category::Group2);
    for (int floor : level.Solution)
        for (const auto& chest : solver.Chests()[static_cast<size_t>(floor)]) {
            if (chest.Next == Category::Unknown) continue;
            EXPECT_EQ(static_cast<int>(chest.Next), next++) << floor;
        }

    // The same draw without the renaming: the same puzzle in other colours.
    LevelRecipe drawn = r;
    drawn.KeysInOrder = false;
    const GeneratedLevel plain =
        LevelGenerator(Content(), SolveOptions::kDefaultNodeLimit).Generate(drawn, 1);
    EXPECT_EQ(plain.Solution, level.Solution);
    EXPECT_NE(plain.Text, level.Text);
}

// The key rule on a generated board: the route's first floor opens for the bearer's key, one
// floor alone is no win, and a bearer whose key fits no lock has no way to win.
TEST(ChestSolver, FollowsTheKeysAndReportsALevelNobodyCanWin) {
    const LevelRecipe& r = RecipeTable::Default()[9];  // default-010
    const GeneratedLevel level = LevelGenerator(Content(), SolveOptions::kDefaultNodeLimit).Generate(r, 1);
    Core::LevelSettings settings = level.Settings;
    {
        auto stage = Content().NewStage();
        const ChestSolver solver(stage->Build(settings));
        ASSERT_EQ(solver.Chests().size(), static_cast<size_t>(r.Floors));
        EXPECT_TRUE(solver.Chests()[0].empty());
        const int first = level.Solution[0];
        EXPECT_EQ(solver.Chests()[static_cast<size_t>(first)][0].Category, solver.Key());
        EXPECT_NE(solver.Open(solver.Key(), first), Category::None);
        EXPECT_FALSE(solver.Wins({first}));  // the other floors are never opened
    }
    // A key that no lock takes: the first chest of every floor stays shut to him.
    std::set<Category> locks;
    for (const auto& c : settings.Prefab.Characters)
        if (c.Kind == Core::CharacterKind::Chest) locks.insert(c.Category);
    Category stranger = Category::Group1;
    while (locks.count(stranger)) stranger = static_cast<Category>(static_cast<int>(stranger) + 1);
    settings.Prefab.Characters[0].Category = stranger;
    auto stage = Content().NewStage();
    const ChestSolveResult result = ChestSolver(stage->Build(settings)).Solve();
    EXPECT_FALSE(result.Solved);
    EXPECT_TRUE(result.Taps.empty());
}

}  // namespace
}  // namespace Halvex::ContentTool
