// Trips, redirection, the settle lock, completion and the start sequence of the plain elevator.

#include <gtest/gtest.h>

#include "engine/app/Haptics.h"
#include "engine/core/Log.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "support/TestBoard.h"

using namespace Halvex::Core;
using Liftwell::Testing::TestBoard;

namespace {

// Trips are recorded as source and target pairs, in the order their events arrive. Recording
// starts only with Listen, so a test chooses whether the start trip is part of the record.
class Trips : public ::testing::Test {
protected:
    // Called after Build in each test that uses it. Called once the start sequence has settled, it
    // leaves the start trip out and the counts begin at zero.
    void Listen() {
        _s1 = b.Cabin->OnMoveStarted.Connect([this](Elevator*, const ElevatorMoveEventArgs& a) {
            started.push_back({a.Source, a.Target});
        });
        _s2 = b.Cabin->OnMoveCompleted.Connect([this](Elevator*, const ElevatorMoveEventArgs& a) {
            completed.push_back({a.Source, a.Target});
        });
    }
    TestBoard b;
    std::vector<std::pair<Floor*, Floor*>> started, completed;
    // Declared after the board and the vectors, so they are destroyed first, while the cabin and
    // the lists their handlers write to still exist.
    Engine::Subscription _s1, _s2;
};

TEST_F(Trips, DurationFollowsHeightClampedToTheRange) {
    b.Settings.ElevatorSpeed = 1;
    b.AddFloor(Category::Group1, {"."});
    b.AddFloor(Category::Group1, {"."});
    b.SetCabin(".");
    b.Build();
    Floor& target = *b.Floors[1];
    struct Case {
        float Height;
        float Duration;
    };
    // At speed 1 the unclamped duration equals the height: 1.0 passes unchanged, 0.2 is raised to
    // 0.5 and 3.0 is cut to 1.5. A height of 0 still takes the minimum of 0.5.
    for (Case c : {Case{0.2f, 0.5f}, Case{3.0f, 1.5f}, Case{1.0f, 1.0f}, Case{0.0f, 0.5f}}) {
        target.GetNode().SetLocalPosition({0, c.Height, 0});
        EXPECT_FLOAT_EQ(b.Cabin->TripDuration(target), c.Duration) << "height " << c.Height;
    }
}

TEST_F(Trips, StartSequenceExchangesAtTheBottomThenTripsInPlace) {
    b.AddFloor(Category::Group1, {"G2 G1"});
    b.AddFloor(Category::Group2, {"G1 ."});
    b.SetCabin(". .");
    b.Build();
    Listen();
    b.Level->StartGame();
    // The start exchange boards the wrong G2 at once, with no arrival of its own.
    EXPECT_EQ(b.DescribeCabin(), "G2 .");
    EXPECT_TRUE(b.Cabin->IsLock());
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(b.Settle());
    ASSERT_EQ(started.size(), 1u);
    // Source and target are both the bottom floor: the start sequence is a real trip with its own
    // events, though the cabin goes nowhere.
    EXPECT_EQ(started[0].first, b.Floors[0]);
    EXPECT_EQ(started[0].second, b.Floors[0]);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(b.Level->Steps(), -1);  // the start trip costs nothing
    EXPECT_EQ(b.Level->IndependentStepsCounter(), 0);
}

TEST_F(Trips, RedirectionReplacesTheTripAndReportsTheAbandonedTarget) {
    for (int i = 0; i < 3; ++i) b.AddFloor(Category::Group1, {"."});
    b.SetCabin(".");
    b.LevelSettings.MaxSteps = 10;
    b.Build();
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    Listen();
    b.Cabin->MoveTo(b.Floors[2]);
    // Long enough to be under way, short enough not to arrive, so the next call meets a travelling
    // cabin.
    b.World.StepSeconds(0.3);
    b.Cabin->MoveTo(b.Floors[1]);  // not locked while travelling
    ASSERT_TRUE(b.Settle());
    ASSERT_EQ(started.size(), 2u);
    // The source of the second trip is the abandoned target, floor 2, although the cabin never got
    // there. Listeners must not take Source for a floor that was visited.
    EXPECT_EQ(started[1].first, b.Floors[2]);
    EXPECT_EQ(started[1].second, b.Floors[1]);
    ASSERT_EQ(completed.size(), 1u);  // the first trip never arrives
    EXPECT_EQ(completed[0].second, b.Floors[1]);
    EXPECT_NEAR(b.Cabin->GetNode().LocalPosition().y, b.Floors[1]->GetNode().Position().y, 1e-4f);
    // MaxSteps is 10 and neither the start trip nor the abandoned one is charged, so two MoveTo
    // calls leave 9.
    EXPECT_EQ(b.Level->Steps(), 9);  // one step for the redirected trip
}

TEST_F(Trips, TapsDuringTheSettlePeriodAreIgnored) {
    b.AddFloor(Category::Group1, {"G2 G1"});
    b.AddFloor(Category::Group2, {". ."});
    b.SetCabin(". .");
    b.Build();
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    Listen();
    b.Cabin->MoveTo(b.Floors[1]);
    // The lock goes on at arrival and holds while characters walk, so waiting for it places the
    // next call inside the settle period.
    ASSERT_TRUE(b.World.StepUntil([&] { return b.Cabin->IsLock(); }, 5));
    b.Cabin->MoveTo(b.Floors[0]);  // arrives while G2 walks out: locked
    EXPECT_EQ(started.size(), 1u);
    ASSERT_TRUE(b.Settle());
    // Still one after everything has settled, so the ignored tap was dropped and not kept for
    // later.
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE(b.Cabin->IsLock());
}

TEST_F(Trips, TheMoveCompletesAsSoonAsEveryWalkerIsInside) {
    b.AddFloor(Category::Group1, {"G2 G1"});
    b.AddFloor(Category::Group2, {"G1 . ."});
    b.SetCabin(". .");
    b.Build();
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    Listen();
    Floor& target = *b.Floors[1];
    // The same two conditions that should end the move: everyone on the target floor and everyone
    // in the cabin stands inside.
    auto inside = [&] { return target.IsAllCharactersInFloor() && b.Cabin->IsAllCharactersInElevator(); };
    b.Cabin->MoveTo(&target);  // G2 gets off, G1 boards from the far end of the floor
    ASSERT_TRUE(b.World.StepUntil([&] { return b.Cabin->IsLock() || !completed.empty(); }, 5));
    ASSERT_TRUE(completed.empty()) << "the move completed on arrival, with both walkers still outside";
    // Each frame's settle step sees the board as the frame before left it.
    bool wasInside = inside();
    ASSERT_FALSE(wasInside);
    // Checks both directions frame by frame: completion needs everybody inside on the frame
    // before, and once everybody is inside the very next frame must complete. The limit of 300
    // frames ends the loop if the move never does.
    for (int frame = 0; frame < 300 && completed.empty(); ++frame) {
        b.World.Step(Engine::kFixedStep);
        if (!completed.empty()) {
            EXPECT_TRUE(wasInside) << "the move completed while a walker was still outside";
            break;
        }
        ASSERT_FALSE(wasInside) << "everybody was inside, yet the move did not complete";
        EXPECT_TRUE(b.Cabin->IsLock());
        wasInside = inside();
    }
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_FALSE(b.Cabin->IsLock());
    // It did not wait for the longest walk: G1 still walks to its place inside the cabin.
    EXPECT_TRUE(b.Cabin->Places()[0].Character && b.Cabin->Places()[0].Character->IsMoving());
}

TEST_F(Trips, AnExchangeWithNoWalkSettlesOnTheNextFrame) {
    b.AddFloor(Category::Group1, {"G1 G1"});
    b.AddFloor(Category::Group2, {". G1"});
    b.SetCabin(". .");
    b.Build();
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    Listen();
    b.Cabin->MoveTo(b.Floors[0]);  // the floor it stands at: a trip in place, nobody walks
    ASSERT_TRUE(b.World.StepUntil([&] { return b.Cabin->IsLock(); }, 5));
    // One step is enough: with no walker to wait for, the lock lasts from arrival to the next
    // frame.
    b.World.Step(Engine::kFixedStep);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE(b.Cabin->IsLock());
}

// The start exchange takes G2 aboard. Tap 1 swaps it for the G1 of floor 1, and tap 0 brings that
// G1 home, which fills floor 0. Floor 1 keeps an empty place and never completes, so each count
// stays at one.
TEST_F(Trips, FloorCompletionDancesRingsVibratesAndCountsOnce) {
    b.Data->SetIsVibrationsOn(true);
    b.AddFloor(Category::Group1, {"G2 G1"});
    b.AddFloor(Category::Group2, {"G1 ."});
    b.SetCabin(". .");
    b.Build();
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    ASSERT_TRUE(b.Tap(1));  // G2 leaves for floor 1, G1 boards
    EXPECT_EQ(b.Describe(*b.Floors[1]), ". G2");
    ASSERT_TRUE(b.Tap(0));
    EXPECT_TRUE(b.Floors[0]->IsCompleted());
    EXPECT_EQ(b.Sound.Count("FloorCompleted"), 1);
    EXPECT_EQ(b.Cabin->SortedFloors(), 1);
    ASSERT_TRUE(b.Tap(1));
    ASSERT_TRUE(b.Tap(0));  // back at a finished floor: not counted or completed again
    EXPECT_EQ(b.Cabin->SortedFloors(), 1);
    EXPECT_EQ(b.Sound.Count("FloorCompleted"), 1);
    EXPECT_EQ(b.World.GetHaptics().Played().size(), 1u);
    // A lower bound, one ring for each of the four taps; the start trip may add its own.
    EXPECT_GE(b.Sound.Count("ElevatorRing"), 4);
}

struct AdCase {
    int BaseLevel;
    bool Asks;
};
class InLevelAd : public ::testing::TestWithParam<AdCase> {};

// The start exchange takes G2 aboard, and tap 1 delivers it to the last free place of floor 1.
// That is the only completion, so one request at most is expected.
TEST_P(InLevelAd, FloorCompletionAsksForTheInterstitialOnListedLevels) {
    TestBoard b;
    b.Data->SetCurrentBasicLevel(GetParam().BaseLevel);
    b.AddFloor(Category::Group1, {"G2 G1"});
    b.AddFloor(Category::Group2, {". G2"});
    b.SetCabin(". .");
    b.Build();
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    ASSERT_TRUE(b.Tap(1));
    ASSERT_TRUE(b.Floors[1]->IsCompleted());
    EXPECT_EQ(b.Ads.Interstitials.size(), GetParam().Asks ? 1u : 0u);
}

// Level 24 lies between two levels that ask, so a simple minimum level could not pass all three
// cases.
INSTANTIATE_TEST_SUITE_P(Board, InLevelAd,
                         ::testing::Values(AdCase{23, true}, AdCase{24, false}, AdCase{93, true}));

TEST_F(Trips, UnlockedCabinPlaceIsUsedByTheNextExchange) {
    b.AddFloor(Category::Group1, {"G1 G1"});
    b.AddFloor(Category::Group1, {"G2 G1"});
    b.SetCabin("#");
    b.Build();
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    ASSERT_TRUE(b.Tap(1));
    EXPECT_EQ(b.DescribeCabin(), "#");
    b.Cabin->Places()[0].Closed = false;
    // A tap on the floor where the cabin already stands runs the exchange again, and the unlocked
    // place now takes the wrong G2.
    ASSERT_TRUE(b.Tap(1));
    EXPECT_EQ(b.DescribeCabin(), "G2");
}

// A floor of another building: the cabin refuses it like a tap on it, and so does the level.
TEST_F(Trips, AStartingFloorOfAnotherLevelIsRefused) {
    b.AddFloor(Category::Group1, {"G2 G1"});
    b.AddFloor(Category::Group2, {"G1 ."});
    b.SetCabin(". .", true);
    b.LevelSettings.MaxSteps = 4;
    b.LevelSettings.Duration = 30;
    b.Build();
    TestBoard other;
    other.AddFloor(Category::Group1, {"."});
    other.SetCabin(".");
    other.Build();
    Floor* foreign = other.Floors[0];
    Listen();
    Engine::CaptureLog log;

    b.Cabin->StartGame(foreign);
    // Leaves time for a delayed start trip to show itself before the checks that nothing happened.
    b.World.StepSeconds(3);
    EXPECT_TRUE(
        log.Contains("the starting floor is not one of this elevator's floors", Engine::LogLevel::Warning));
    EXPECT_FALSE(b.Cabin->IsFirstMovePending());
    EXPECT_FALSE(b.Cabin->GetNode().GetComponent<ElevatorInputHandler>()->Enabled());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(b.Cabin->CurrentFloorIndex(), 0);
    EXPECT_EQ(b.DescribeCabin(), ". .");  // no start exchange either

    b.Level->StartGame(foreign);
    EXPECT_TRUE(
        log.Contains("the starting floor is not one of this level's floors", Engine::LogLevel::Warning));
    EXPECT_FALSE(b.Level->IsStarted());
    // MaxSteps is 4, so zero shows that the refused start did not even fill the step counter.
    // Likewise the playtime clock stays off despite the Duration of 30.
    EXPECT_EQ(b.Level->Steps(), 0);
    EXPECT_FALSE(b.Level->IsPlaytimeClockRunning());

    // The two refusals must leave nothing behind that blocks a proper start, and the start floor
    // need not be the bottom one.
    b.Level->StartGame(b.Floors[1]);  // its own floor still starts it
    ASSERT_TRUE(b.Settle());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].second, b.Floors[1]);
    EXPECT_EQ(b.Cabin->CurrentFloorIndex(), 1);
}

}  // namespace
