// SearchBoard: a state written back onto the live board behaves exactly as the board it was read
// from, fat, hidden and revealed characters and locked places included.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ToolsTestSupport.h"
#include "engine/core/World.h"
#include "game/core/board/Level.h"
#include "game/core/solver/SearchBoard.h"
#include "game/flow/app/LevelStage.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelSolver.h"

namespace Halvex::ContentTool {
namespace {

using Liftwell::Testing::Content;
using Liftwell::Testing::LoadToolFixture;

using State = std::vector<uint8_t>;

TEST(SearchBoard, RestoredStatesExchangeAsTheOriginals) {
    LevelRecipe recipe = Plain(4, 4, 4).BothSides().Fat(3).Hidden(3).Closed(1).Moves(1, 99);
    recipe.Name = "restore";
    GeneratedLevel generated = LevelGenerator(Content(), SolveOptions::kDefaultNodeLimit).Generate(recipe, 3);
    auto stage = Content().NewStage();
    Core::Level& level = stage->Build(generated.Settings);
    SearchBoard board(level, stage->GetWorld());
    const size_t n = static_cast<size_t>(board.PlaceCount());

    // Play the live board on: remember each state, the floor exchanged at, and what came of it.
    struct Step {
        State Before;
        int Floor;
        State After;
    };
    std::vector<Step> steps;
    std::mt19937 rng(11);
    State now(n);
    board.Read(now.data());
    for (int i = 0; i < 60; ++i) {
        Step step{now, static_cast<int>(rng() % static_cast<unsigned>(board.FloorCount())), State(n)};
        board.Exchange(step.Floor);
        board.Read(step.After.data());
        now = step.After;
        steps.push_back(std::move(step));
    }
    ASSERT_NE(steps.front().Before, steps.back().After) << "the exchanges should have moved people";

    // Back in another order: writing a state reads back as it, and exchanging from it gives the same.
    std::shuffle(steps.begin(), steps.end(), rng);
    State read(n);
    for (const Step& step : steps) {
        board.Write(step.Before.data());
        board.Read(read.data());
        ASSERT_EQ(read, step.Before) << board.Describe(step.Before.data());
        board.Exchange(step.Floor);
        board.Read(read.data());
        ASSERT_EQ(read, step.After) << "from " << board.Describe(step.Before.data()) << " at floor "
                                    << step.Floor;
    }
}

TEST(SearchBoard, DescribesTheBoardInPlaceNotation) {
    Core::LevelSettings settings = LoadToolFixture("fat-no-room.json");
    auto stage = Content().NewStage();
    Core::Level& level = stage->Build(settings);
    SearchBoard board(level, stage->GetWorld());
    State state(static_cast<size_t>(board.PlaceCount()));
    board.Read(state.data());
    EXPECT_EQ(board.Describe(state.data()), "F2 F2 | G1 G1 || . #");
    EXPECT_EQ(board.FilledFloors(), 0u);
}

TEST(SearchBoard, RefusesLevelsItCannotDrive) {
    Core::LevelSettings settings = LoadToolFixture("tiny.json");
    settings.Prefab.Elevators.push_back(settings.Prefab.Elevators.front());
    auto stage = Content().NewStage();
    Core::Level& level = stage->Build(settings);
    EXPECT_THROW(SearchBoard(level, stage->GetWorld()), std::invalid_argument);
}

}  // namespace
}  // namespace Halvex::ContentTool
