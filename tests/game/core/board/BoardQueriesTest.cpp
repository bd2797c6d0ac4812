// Places, bundles and the floor and cabin queries.

#include <gtest/gtest.h>

#include "game/core/board/FloorPart.h"
#include "support/TestBoard.h"

using namespace Halvex::Core;
using Liftwell::Testing::TestBoard;

namespace {

// The row puts G2 on place 0 and leaves places 1 and 2 free for the bundle. Setting the bundle
// writes straight into the floor's places, which is why the checks read them back from the floor.
TEST(CharacterPlaceBundle, OneCharacterSpansEveryPlaceAndStandsBetweenThem) {
    TestBoard b;
    Floor& f = b.AddFloor(Category::Group1, {"G2 . ."});
    b.SetCabin(". .");
    b.Build();
    Character* c = f.Places()[0]->Character;
    CharacterPlaceBundle bundle{{f.Places()[1], f.Places()[2]}, {}};
    bundle.SetCharacters({c});
    EXPECT_EQ(f.Places()[1]->Character, c);
    EXPECT_EQ(f.Places()[2]->Character, c);
    glm::vec3 mid = bundle.GetLocalPosition(c);
    EXPECT_FLOAT_EQ(mid.x, (f.Places()[1]->LocalPosition.x + f.Places()[2]->LocalPosition.x) / 2);

    // With one entry for each place, the entries are dealt out in order: c keeps place 1 and the
    // null frees place 2, which c also held until now. A null character has no place, so its
    // position is the zero vector.
    bundle.SetCharacters({c, nullptr});
    EXPECT_EQ(f.Places()[1]->Character, c);
    EXPECT_FALSE(f.Places()[2]->Busy);
    EXPECT_EQ(bundle.GetLocalPosition(nullptr), glm::vec3(0));

    // An empty list frees the whole bundle, including the place that c still held.
    bundle.SetCharacters({});
    EXPECT_FALSE(f.Places()[1]->Busy);
    EXPECT_TRUE(bundle.Characters.empty());
}

struct WrongBundleCase {
    const char* Floor;
    int Size;
    std::vector<int> ExpectedPlaces;  // indices into the floor's places; empty for none
};

class WrongCategoryBundle : public ::testing::TestWithParam<WrongBundleCase> {};

// The floor is Group1, so a character counts as wrong if it is of another group or still hidden.
// An empty expected list means that no bundle may be returned.
TEST_P(WrongCategoryBundle, PicksFatOrFirstSingles) {
    const auto& c = GetParam();
    TestBoard b;
    Floor& f = b.AddFloor(Category::Group1, {c.Floor});
    b.SetCabin(".");
    b.Build();
    auto bundle = f.GetWrongCategoryPlaceBundle(c.Size);
    if (c.ExpectedPlaces.empty()) {
        EXPECT_FALSE(bundle.has_value());
        return;
    }
    ASSERT_TRUE(bundle.has_value());
    std::vector<int> got;
    // Turns the place pointers back into floor indices in bundle order, so the comparison checks
    // the order as well: places 2 and 0 would not match {0, 2}.
    for (auto* p : bundle->Places)
        for (size_t i = 0; i < f.Places().size(); ++i)
            if (f.Places()[i] == p) got.push_back(static_cast<int>(i));
    EXPECT_EQ(got, c.ExpectedPlaces);
}

INSTANTIATE_TEST_SUITE_P(Board, WrongCategoryBundle,
                         ::testing::Values(WrongBundleCase{"G2 G1 G3 G1 G4", 2, {0, 2}},  // not side by side
                                           WrongBundleCase{"G1 G2 G1", 2, {}},            // one single only
                                           WrongBundleCase{"F2 F2 G1", 1, {}},            // only a fat one
                                           WrongBundleCase{"G3 F2 F2", 2, {1, 2}},        // the fat one first
                                           WrongBundleCase{"U1 G1", 1, {0}}));            // hidden is wrong

// Each floor tries another obstacle. In ". G1 . ." places 2 and 3 are free neighbours, yet no pair
// is expected; one more free place makes it the pair 3 and 4, not 2 and 3. In the split floor,
// places 1 and 2 follow each other by index but lie in different parts.
TEST(FreePlaceBundle, RunsNeverCrossAGapOrAPart) {
    TestBoard b;
    Floor& gap = b.AddFloor(Category::Group1, {". G1 . ."});
    Floor& two = b.AddFloor(Category::Group1, {". .", "G1 ."});
    Floor& split = b.AddFloor(Category::Group1, {"G1 .", ". G1"});
    Floor& longer = b.AddFloor(Category::Group1, {". G1 . . ."});
    b.SetCabin(". # . .");
    b.Build();
    EXPECT_FALSE(gap.GetFreePlaceBundle(2).has_value());
    ASSERT_TRUE(two.GetFreePlaceBundle(2).has_value());
    EXPECT_EQ(two.GetFreePlaceBundle(2)->Places[0], two.Places()[0]);
    EXPECT_FALSE(split.GetFreePlaceBundle(2).has_value());
    auto run = longer.GetFreePlaceBundle(2);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->Places[0], longer.Places()[3]);
    EXPECT_EQ(run->Places[1], longer.Places()[4]);
    // In the cabin a closed place counts like a busy one.
    EXPECT_FALSE(b.Cabin->GetBestFreePlaceBundle(2).has_value());
    // This counts open empty places one by one, wherever they stand: four places less the closed
    // one.
    EXPECT_EQ(b.Cabin->GetElevatorFreePlacesAmount(), 3);
}

TEST(Elevator, ClosedPlaceIsNotFreeUntilUnlocked) {
    TestBoard b;
    b.AddFloor(Category::Group1, {"G1"});
    b.SetCabin("G2 #");
    b.Build();
    EXPECT_EQ(b.Cabin->GetElevatorFreePlacesAmount(), 0);
    EXPECT_EQ(b.Badges.Places.size(), 1u);  // a lock badge on the closed place
    // Clearing the flag is enough, since the next count reads the place afresh: G2 still fills
    // place 0, so the result goes from 0 to 1.
    b.Cabin->Places()[1].Closed = false;
    EXPECT_EQ(b.Cabin->GetElevatorFreePlacesAmount(), 1);
}

TEST(Level, SizeAddsCabinWallsAndFloorBorders) {
    TestBoard b;
    for (int i = 0; i < 5; ++i) b.AddFloor(Category::Group1, {". . . .", ". . . ."});
    b.SetCabin(". . .");
    b.Build();
    glm::vec2 size = b.Level->GetLevelSize();
    EXPECT_NEAR(size.x, 3.2f + 8.4f, 1e-5f);
    EXPECT_NEAR(size.y, 10.0f, 1e-5f);
}

// A floor without characters passes as well, so an empty floor cannot hold up code that waits for
// this.
TEST(Floor, AllCharactersInsideOnlyWhenEveryOccupantStandsInAPart) {
    TestBoard b;
    Floor& f = b.AddFloor(Category::Group1, {"G1 ."});
    Floor& empty = b.AddFloor(Category::Group1, {". ."});
    b.SetCabin(".");
    b.Build();
    EXPECT_TRUE(f.IsAllCharactersInFloor());
    EXPECT_TRUE(empty.IsAllCharactersInFloor());
    // Only the node moves; the place still holds the character. The query therefore has to look at
    // where the character stands, not at which place it is assigned to.
    f.Places()[0]->Character->GetNode().SetPosition({-50, 0, 0});
    EXPECT_FALSE(f.IsAllCharactersInFloor());
}

}  // namespace
