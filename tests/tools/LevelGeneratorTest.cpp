// The generator: a recipe becomes a solved level that keeps its features, the same seed gives the
// same file, and recipes it cannot make are refused with the fix.

#include <gtest/gtest.h>

#include "ToolsTestSupport.h"
#include "game/flow/content/ContentLoader.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelLayout.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/LevelSummary.h"
#include "tools/content/LevelValidator.h"

namespace Halvex::ContentTool {
namespace {

using Liftwell::Testing::Content;

LevelRecipe Named(LevelRecipe recipe, const char* name,
                  Core::LevelSequenceName sequence = Core::LevelSequenceName::Default) {
    recipe.Name = name;
    recipe.Sequence = sequence;
    return recipe;
}

TEST(Generator, SameSeedSameLevel) {
    const LevelGenerator generator(Content(), SolveOptions::kDefaultNodeLimit);
    const LevelRecipe recipe = Named(Plain(4, 3, 3).Hidden(1).Moves(4, 8), "default-042");
    const GeneratedLevel a = generator.Generate(recipe, 7);
    EXPECT_EQ(generator.Generate(recipe, 7).Text, a.Text);
    EXPECT_NE(generator.Generate(recipe, 8).Text, a.Text);
}

}  // namespace

void PrintTo(const LevelRecipe& r, std::ostream* os) {
    *os << r.Name;
}

namespace {

class GeneratorFeatures : public ::testing::TestWithParam<LevelRecipe> {};

// The level carries what the recipe asks for, and passes every check of a shipped level.
TEST_P(GeneratorFeatures, KeepsTheRecipeAndValidates) {
    const LevelRecipe& r = GetParam();
    const GeneratedLevel level = LevelGenerator(Content(), SolveOptions::kDefaultNodeLimit).Generate(r, 1);
    const Core::LevelSettings loaded = Core::ContentLoader::ParseLevel(level.Text, r.Name);
    const LevelSummary summary = LevelSummary::Of(loaded.Prefab);
    EXPECT_TRUE(summary.Mismatches(loaded).empty());
    EXPECT_EQ(summary.Floors, r.Floors);
    EXPECT_EQ(summary.FloorPlaces, r.PlacesPerPart * r.PartsPerFloor());
    EXPECT_EQ(summary.ElevatorPlaces, r.CabinPlaces);
    EXPECT_EQ(summary.ClosedPlacesInElevator, r.ClosedPlaces);
    EXPECT_EQ(summary.FatCharacters, r.FatCharacters);
    EXPECT_EQ(summary.UnknownCharacters, r.HiddenCharacters);
    EXPECT_EQ(loaded.ElevatorSide, r.Side);
    EXPECT_GE(loaded.StepsToSolve, r.MinMoves);
    EXPECT_LE(loaded.StepsToSolve, r.MaxMoves);
    EXPECT_EQ(loaded.MaxSteps, loaded.StepsToSolve + r.Slack);
    EXPECT_EQ(loaded.Type, r.Sequence == Core::LevelSequenceName::Bonus ? Core::LevelType::Bonus
                                                                        : Core::LevelType::Simple);
    if (r.TimeFactor > 0) {
        EXPECT_GE(loaded.Duration, level.ReplaySeconds * r.TimeFactor);
        EXPECT_EQ(loaded.Duration % 5, 0);
    } else {
        EXPECT_EQ(loaded.Duration, -1);
    }
    EXPECT_TRUE(LevelValidator(Content()).CheckText(level.Text, r.Name).empty());
}

INSTANTIATE_TEST_SUITE_P(Recipes, GeneratorFeatures,
                         ::testing::Values(Named(Plain(2, 2, 2).Moves(2, 2).WithSlack(4), "default-001"),
                                           Named(Plain(4, 4, 4).Fat(2).Moves(4, 8), "fat"),
                                           Named(Plain(4, 3, 3).Hidden(3).Moves(4, 8), "hidden"),
                                           Named(Plain(4, 3, 3).Closed(1).Moves(4, 8), "closed"),
                                           Named(Plain(4, 3, 3).Timed(2.0f).Moves(4, 8).WithSlack(1),
                                                 "timed"),
                                           Named(Plain(4, 3, 3).ShaftRight().Moves(4, 8), "shaftright"),
                                           Named(Plain(3, 2, 4).BothSides().Fat(1).Hidden(1).Moves(3, 8),
                                                 "bonus-003", Core::LevelSequenceName::Bonus)),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             std::erase(name, '-');
                             return name;
                         });

// A duel: the board solved for the player's cabin, the floors centred between the two cabins, the
// opponent's cabin empty on the right; proven against the opponent before it is handed back.
TEST(Generator, ADuelRecipeMakesTheOpponentsCabinBesideTheFloors) {
    const LevelRecipe r =
        Named(Plain(4, 3, 3).Moves(4, 6).AgainstOpponent(), "duel-042", Core::LevelSequenceName::PvP);
    const GeneratedLevel level = LevelGenerator(Content(), SolveOptions::kDefaultNodeLimit).Generate(r, 1);
    const Core::LevelSettings loaded = Core::ContentLoader::ParseLevel(level.Text, r.Name);
    EXPECT_EQ(loaded.Type, Core::LevelType::Duel);
    EXPECT_EQ(loaded.Sequence, Core::LevelSequenceName::PvP);
    EXPECT_EQ(loaded.Id, 201);  // duels are numbered from 201 (the recipe stands at index 0)
    const auto& cabins = loaded.Prefab.Elevators;
    ASSERT_EQ(cabins.size(), 2u);
    EXPECT_FALSE(cabins[0].Ai);
    EXPECT_TRUE(cabins[1].Ai);
    EXPECT_EQ(cabins[1].Places.size(), cabins[0].Places.size());
    for (const auto& p : cabins[1].Places) EXPECT_FALSE(p.Character);
    EXPECT_FLOAT_EQ(cabins[1].Position.x, -cabins[0].Position.x);
    EXPECT_LT(cabins[0].Position.x, 0);
    for (const auto& f : loaded.Prefab.Floors) EXPECT_FLOAT_EQ(f.Parts[0].Position.x, 0);
    // Place 0 of each cabin is the one farthest from the floors.
    EXPECT_LT(cabins[0].Places.front().Position.x, cabins[0].Places.back().Position.x);
    EXPECT_GT(cabins[1].Places.front().Position.x, cabins[1].Places.back().Position.x);
    EXPECT_EQ(loaded.StepsToSolve, LevelSolver::CountMoves(level.Solution));
    EXPECT_TRUE(LevelValidator(Content()).CheckText(level.Text, "duel/042.json").empty());

    EXPECT_THROW(LevelGenerator::Check(Named(Plain(4, 3, 3).Fat(1).AgainstOpponent(), "duel-043")),
                 std::invalid_argument);
    EXPECT_THROW(LevelGenerator::Check(Named(Plain(4, 3, 3).BothSides().AgainstOpponent(), "duel-044")),
                 std::invalid_argument);
}

TEST(Generator, RefusesRecipesItCannotMake) {
    const LevelRecipe bad[] = {
        Named(Plain(13, 3, 3), "too-tall"),
        Named(Plain(1, 3, 3), "too-low"),
        Named(Plain(3, 3, 2).Closed(2), "cabin-all-closed"),
        Named(Plain(3, 1, 2).Fat(1), "fat-in-one-place"),
        Named(Plain(3, 3, 3).Moves(5, 4), "empty-range"),
        Named(Plain(3, 3, 3).FirstKeysInOrder(), "keys-without-chests"),
    };
    for (const LevelRecipe& r : bad) EXPECT_THROW(LevelGenerator::Check(r), std::invalid_argument) << r.Name;
    EXPECT_THROW(LevelGenerator(Content(), 1000).Generate(Named(Plain(2, 2, 2).Fat(3), "fat-overflow"), 1),
                 std::invalid_argument);
}

TEST(Generator, SaysWhenNoBoardMeetsTheRecipe) {
    // Six floors cannot all be sorted in two moves.
    const LevelRecipe r = Named(Plain(6, 3, 3).Moves(1, 2), "impossible");
    try {
        LevelGenerator(Content(), 10000).Generate(r, 1);
        FAIL() << "expected a GenerationError";
    } catch (const GenerationError& e) {
        EXPECT_NE(std::string(e.what()).find("recipe impossible"), std::string::npos) << e.what();
    }
}

// Floors 2 apart, places 1 apart and centred, index 0 of a floor next to the shaft and index 0 of
// the cabin away from the floors, parts clear of the cabin; the building's middle is where the
// gameplay camera looks.
TEST(Layout, PlacesThingsAsTheHandMadeLevels) {
    const Core::GameSettings& game = Content().Game();
    const LevelLayout left(game, Core::ElevatorSide::Left, 2, 2);
    EXPECT_EQ(left.FloorPosition(3), glm::vec3(0, 6, 0));
    EXPECT_EQ(left.LocationOf(0), Core::PartLocation::Right);
    // Cabin 2.2 wide with walls, floor 2.2 with borders: the camera looks at x = 0.
    EXPECT_FLOAT_EQ(left.CabinPosition().x, -1.15f);
    EXPECT_FLOAT_EQ(left.PartPosition(0).x, 2.3f - 1.15f);
    EXPECT_FLOAT_EQ(left.PlacePosition(0, 0).x, -0.5f);
    EXPECT_FLOAT_EQ(left.CabinPlacePosition(0).x, -0.5f);

    const LevelLayout right(game, Core::ElevatorSide::Right, 3, 3);
    EXPECT_EQ(right.LocationOf(0), Core::PartLocation::Left);
    // Cabin and floor both 3.2 wide: the camera looks at x = 0 again, from the other side.
    EXPECT_FLOAT_EQ(right.CabinPosition().x, 1.65f);
    EXPECT_FLOAT_EQ(right.PartPosition(0).x, -3.3f + 1.65f);
    EXPECT_FLOAT_EQ(right.PlacePosition(0, 0).x, 1.0f);
    EXPECT_FLOAT_EQ(right.CabinPlacePosition(0).x, 1.0f);
    EXPECT_FLOAT_EQ(right.PartWidth(), 3.0f);

    const LevelLayout both(game, Core::ElevatorSide::Center, 2, 4);
    EXPECT_EQ(both.PartsPerFloor(), 2);
    EXPECT_FLOAT_EQ(both.PartPosition(0).x, -3.3f);
    EXPECT_FLOAT_EQ(both.PartPosition(1).x, 3.3f);
    EXPECT_FLOAT_EQ(both.PlacePosition(0, 0).x, 0.5f);
    EXPECT_FLOAT_EQ(both.PlacePosition(1, 0).x, -0.5f);
    EXPECT_FLOAT_EQ(both.CabinPlacePosition(0).x, -1.5f);
    EXPECT_FLOAT_EQ(both.CabinWidth(), 4.0f);
    EXPECT_FLOAT_EQ(both.CabinPosition().x, 0.0f);
}

}  // namespace
}  // namespace Halvex::ContentTool
