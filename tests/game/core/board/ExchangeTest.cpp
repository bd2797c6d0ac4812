// The exchange at a floor, checked on small boards written as rows (see support/TestBoard.h).

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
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

// A floor written as Describe() prints it: parts separated by " | ".
std::vector<std::string> Parts(const std::string& floor) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t bar; (bar = floor.find(" | ", from)) != std::string::npos; from = bar + 3)
        parts.push_back(floor.substr(from, bar - from));
    parts.push_back(floor.substr(from));
    return parts;
}

TEST_P(Exchange, ReassignsPlacesAtOnce) {
    const auto& c = GetParam();
    TestBoard b;
    Floor& f = b.AddFloor(c.FloorCategory, Parts(c.FloorBefore));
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
        ExchangeCase{"FourPlaceCabin", Category::Group2, "G5 G2 G2 G7", "G2 . . .", "G2 G2 G2 .",
                     "G7 G5 . ."},
        // The floor is packed first, then the fat character takes the two wrong singles' places.
        ExchangeCase{"FatCharacter", Category::Group3, "G1 G1 G3 .", "F3 F3 . .", ". F3 F3 G3", "G1 G1 . ."},
        // Nobody leaves: wrong characters board one by one and the floor is not packed.
        ExchangeCase{"BoardingOnly", Category::Group1, "G3 G1 G3", ". . .", ". G1 .", "G3 G3 ."},
        // A single directly followed by a fat one stays alone and swaps with the wrong single; the fat
        // one swaps with the wrong fat one.
        ExchangeCase{"SingleBeforeFatStaysAlone", Category::Group2, "F4 F4 G5", "G2 F2 F2", "F2 F2 G2",
                     "G5 F4 F4"},
        // Closed places take nobody: only the one open place receives a boarder.
        ExchangeCase{"ClosedPlacesStayEmpty", Category::Group1, "G3 G2 G1", "# . #", ". G2 G1", "# G3 #"},
        // Packing sorts each stretch between closed places on its own: G2 does not fill the closed
        // place, and G5 neither fills nor passes it to overtake G2.
        ExchangeCase{"PackingNeitherFillsNorPassesAClosedPlace", Category::Group1, "G1 G1", "G2 # . G5",
                     "G1 G1", "G2 # G5 ."},
        ExchangeCase{"PackingStartsAfterALeadingClosedPlace", Category::Group1, "G1 G1", "# G2 . G5", "G1 G1",
                     "# G5 G2 ."},
        // G2 and the empty place 2 pair up, but they are no neighbours (G1 stands between), so the
        // wrong fat F1 cannot take them; G2 gets off alone and F1 boards onto places 1 and 2.
        ExchangeCase{"FatBoardsOnlyOntoNeighbouringPlaces", Category::Group2, "F1 F1 .", "G2 G1 .", "G2 . .",
                     "G1 F1 F1"},
        // The first two wrong singles stand apart (G3 between them), so F3 passes them over for the
        // free run; the pair of empty places then takes both singles on board.
        ExchangeCase{"FatGetsOffOnlyOntoNeighbouringPlaces", Category::Group3, "G1 G3 G1 . .", "F3 F3 . .",
                     "F3 F3 . G3 .", "G1 G1 . ."},
        // Wrong singles in two different parts are no neighbours either.
        ExchangeCase{"FatNeverSpansTwoParts", Category::Group3, "G1 G3 | G1 G3", "F3 F3 .", ". G3 | G1 G3",
                     "F3 F3 G1"},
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

// Two hidden characters swap onto the cabin for the one leaving, are revealed, and are then packed
// by category (3 before 2): the second walk of each must not lose the restyling after the walk.
TEST(ExchangeRules, RevealedCharacterWalkingTwiceStillRestyles) {
    TestBoard b;
    Floor& f = b.AddFloor(Category::Group1, {"U2 U3"});
    b.SetCabin("G1 . .");
    b.Build();
    b.Cabin->CharactersMoveHandler(f);
    EXPECT_EQ(b.DescribeCabin(), "G3 G2 .");
    b.World.StepSeconds(3);
    EXPECT_EQ(b.Effects->Requested.size(), 2u);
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

// ---- Invariants over random boards ------------------------------------------------------------

// A random row of singles, fat pairs, hidden characters and empty places (closed ones in a cabin),
// of three categories so that exchanges happen often.
std::string RandomRow(Engine::Random& random, int places, bool cabin) {
    std::string row;
    int written = 0;
    auto put = [&](const std::string& token) {
        row += (row.empty() ? "" : " ") + token;
        ++written;
    };
    while (written < places) {
        const int roll = random.Range(0, 10);
        const std::string group = std::to_string(random.Range(1, 4));
        if (roll < 3 && written + 2 <= places) {
            put("F" + group);
            put("F" + group);
        } else if (roll < 4) {
            put("U" + group);
        } else if (roll < 6) {
            put(cabin && random.Range(0, 3) == 0 ? "#" : ".");
        } else {
            put("G" + group);
        }
    }
    return row;
}

std::string DescribeBoard(const TestBoard& b) {
    std::string out;
    for (size_t i = b.Floors.size(); i-- > 0;)
        out += "  floor " + std::to_string(i) + " (G" +
               std::to_string(CategoryValue(b.Floors[i]->GetCategory()) + 1) +
               "): " + b.Describe(*b.Floors[i]) + "\n";
    return out + "  cabin: " + b.DescribeCabin() + "\n";
}

// Every character stands on exactly Size places of one row (a floor part or the cabin), a fat one
// on two neighbouring places; closed places hold nobody, and nobody is lost.
::testing::AssertionResult BoardIsWhole(const TestBoard& b) {
    std::vector<const std::vector<CharacterPlace>*> rows;
    for (const Floor* f : b.Floors)
        for (const FloorPart* part : f->Parts()) rows.push_back(&part->Places());
    rows.push_back(&b.Cabin->Places());
    std::map<const Character*, std::pair<size_t, std::vector<size_t>>> where;  // row, place indices
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r]->size(); ++i) {
            const CharacterPlace& p = (*rows[r])[i];
            if (p.Busy != (p.Character != nullptr))
                return ::testing::AssertionFailure() << "a Busy flag is wrong";
            if (!p.Character) continue;
            if (p.Closed) return ::testing::AssertionFailure() << "a closed place holds a character";
            auto& [row, places] = where.try_emplace(p.Character, r, std::vector<size_t>{}).first->second;
            if (row != r) return ::testing::AssertionFailure() << "a character stands in two rows";
            places.push_back(i);
        }
    if (where.size() != b.Characters.size())
        return ::testing::AssertionFailure()
               << where.size() << " of " << b.Characters.size() << " characters stand on a place";
    for (const auto& [character, at] : where) {
        const auto& places = at.second;
        if (static_cast<int>(places.size()) != character->Size())
            return ::testing::AssertionFailure() << "a character of size " << character->Size()
                                                 << " stands on " << places.size() << " places";
        if (places.size() == 2 && places[1] != places[0] + 1)
            return ::testing::AssertionFailure()
                   << "a fat character stands on places " << places[0] << " and " << places[1];
    }
    return ::testing::AssertionSuccess();
}

TEST(ExchangeInvariants, EveryCharacterStaysWholeOnRandomBoards) {
    Engine::Random random(20240611);
    Engine::CaptureLog quiet;  // one debug line per exchange
    for (int board = 0; board < 300; ++board) {
        TestBoard b;
        const int floors = random.Range(2, 4);
        for (int f = 0; f < floors; ++f) {
            std::vector<std::string> parts;
            for (int p = random.Range(1, 3); p > 0; --p)
                parts.push_back(RandomRow(random, random.Range(2, 6), false));
            b.AddFloor(static_cast<Category>(random.Range(0, 3)), parts);
        }
        b.SetCabin(RandomRow(random, random.Range(2, 6), true));
        b.Build();
        std::string history = "board " + std::to_string(board) + ":\n" + DescribeBoard(b);
        for (int move = 0; move < 8; ++move) {
            const int at = random.Range(0, floors);
            b.Cabin->CharactersMoveHandler(*b.Floors[static_cast<size_t>(at)]);
            history += "after the exchange at floor " + std::to_string(at) + ":\n" + DescribeBoard(b);
            ASSERT_TRUE(BoardIsWhole(b)) << history;
        }
        quiet.Clear();
    }
}

}  // namespace
