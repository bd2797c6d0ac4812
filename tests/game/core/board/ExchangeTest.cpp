// The exchange at a floor, checked on small boards written as rows (see support/TestBoard.h).

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TestBoard.h"

using namespace Halvex::Core;
using Liftwell::Testing::TestBoard;

namespace {

struct ExchangeCase {
    const char* Name;
    Category FloorCategory;
    const char* FloorBefore;
    const char* CabinBefore;
    const char* FloorAfter;
    const char* CabinAfter;
};

class Exchange : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(Exchange, ReassignsPlacesAtOnce) {
    const auto& c = GetParam();
    TestBoard b;
    Floor& f = b.AddFloor(c.FloorCategory, {c.FloorBefore});
    b.SetCabin(c.CabinBefore);
    b.Build();
    Engine::CaptureLog log;
    b.Cabin->CharactersMoveHandler(f);
    EXPECT_EQ(b.Describe(f), c.FloorAfter);
    EXPECT_EQ(b.DescribeCabin(), c.CabinAfter);
    EXPECT_TRUE(log.Contains("CharactersMoveHandler: "));
}

INSTANTIATE_TEST_SUITE_P(
    Board, Exchange,
    ::testing::Values(
        // A leaves with an empty place; the first two wrong singles X and W board and are packed by
        // category (7 before 5); the pair of empty places finds nothing.
        ExchangeCase{"FourPlaceCabin", Category::Group2, "G5 G2 G2 G7", "G2 . . .", "G2 G2 G2 .", "G7 G5 . ."},
        // The floor is packed first, then the fat character takes the two wrong singles' places.
        ExchangeCase{"FatCharacter", Category::Group3, "G1 G1 G3 .", "F3 F3 . .", ". F3 F3 G3", "G1 G1 . ."},
        // Nobody leaves: wrong characters board one by one and the floor is not packed.
        ExchangeCase{"BoardingOnly", Category::Group1, "G3 G1 G3", ". . .", ". G1 .", "G3 G3 ."},
        // A single directly followed by a fat one stays alone and swaps with the wrong single; the fat
        // one swaps with the wrong fat one.
        ExchangeCase{"SingleBeforeFatStaysAlone", Category::Group2, "F4 F4 G5", "G2 F2 F2", "F2 F2 G2", "G5 F4 F4"},
        // Closed places take nobody: only the one open place receives a boarder.
        ExchangeCase{"ClosedPlacesStayEmpty", Category::Group1, "G3 G2 G1", "# . #", ". G2 G1", "# G3 #"},
        // A hidden character boards and is revealed at once: at its own floor it would get off again
        // later, but here it is simply a wrong character.
        ExchangeCase{"HiddenBoards", Category::Group1, "U2 G1", ". .", ". G1", "G2 ."},
        // A floor with no wrong character and a cabin with nobody of its category: nothing moves.
        ExchangeCase{"NothingToDo", Category::Group1, "G1 G1", "G2 .", "G1 G1", "G2 ."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ExchangeRules, HiddenCharacterIsRevealedOnBoardingAndRestylesAfterItsWalk) {
    TestBoard b;
    Floor& f = b.AddFloor(Category::Group1, {"U2 G1"});
    b.SetCabin(". .");
    b.Build();
    b.Cabin->CharactersMoveHandler(f);
    Character* hidden = b.Cabin->Places()[0].Character;
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetCategory(), Category::Group2);
    EXPECT_EQ(hidden->PreviousCategory(), Category::Unknown);
    EXPECT_TRUE(b.Effects->Requested.empty());  // the reveal effect waits for the end of the walk
    b.World.StepSeconds(3);
    ASSERT_EQ(b.Effects->Requested.size(), 1u);
    EXPECT_EQ(b.Effects->Requested[0], b.Settings.LevelUpFX);
}

TEST(ExchangeRules, DurationIsTheLongestWalk) {
    TestBoard b;
    b.Settings.StickmanSpeed = 5;
    Floor& f = b.AddFloor(Category::Group1, {"G3 G1 G3"});
    b.SetCabin(". . .");
    b.Build();
    float d = b.Cabin->CharactersMoveHandler(f);
    // The farthest walker is the last floor place boarding the cabin's second place.
    glm::vec3 from = b.Floors[0]->Parts()[0]->GetNode().TransformPoint({1, 0, 0});
    glm::vec3 to = b.Cabin->Places()[1].Position();
    EXPECT_NEAR(d, glm::distance(from, to) / 5.0f, 1e-4f);
}

}  // namespace
