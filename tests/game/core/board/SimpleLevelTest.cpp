// Plain level rules: the move budget, the time limit, winning and failing, revive.

#include <gtest/gtest.h>

#include "support/TestBoard.h"

using namespace Halvex::Core;
using Liftwell::Testing::TestBoard;

namespace {

class SimpleLevelRules : public ::testing::Test {
protected:
    // Three floors that need a few trips: floor 2 completes when G3 is brought up from floor 0.
    void BuildBoard(int maxSteps, int duration = -1) {
        b.LevelSettings.MaxSteps = maxSteps;
        b.LevelSettings.Duration = duration;
        b.AddFloor(Category::Group1, {"G3 G1"});
        b.AddFloor(Category::Group2, {"G2 G2"});
        b.AddFloor(Category::Group3, {"G1 G3"});
        b.SetCabin(". .");
        b.Build();
        _c = b.Level->OnLevelCompleted.Connect([this](Level*) { ++completed; });
        _f = b.Level->OnLevelFailed.Connect([this](Level*) { ++failed; });
    }
    TestBoard b;
    int completed = 0, failed = 0;
    Engine::Subscription _c, _f;
};

TEST_F(SimpleLevelRules, LastAllowedMoveStillWins) {
    BuildBoard(3);
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());  // G3 boards at the start
    ASSERT_TRUE(b.Tap(2));    // G3 off, G1 on
    ASSERT_TRUE(b.Tap(1));    // nothing changes: one step spent
    EXPECT_EQ(b.Level->Steps(), 1);
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(b.Tap(0));  // G1 home: every floor done on the third move
    EXPECT_EQ(b.Level->Steps(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);  // completion wins over failure on the same settle
    EXPECT_EQ(b.Level->IndependentStepsCounter(), 3);
}

TEST_F(SimpleLevelRules, RunningOutOfMovesFailsOnceUntilRevived) {
    BuildBoard(3);
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    ASSERT_TRUE(b.Tap(1));
    ASSERT_TRUE(b.Tap(0));
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(b.Tap(1));
    EXPECT_EQ(b.Level->Steps(), 0);
    EXPECT_EQ(failed, 1);
    ASSERT_TRUE(b.Tap(1));  // a trip in place costs nothing and does not fail again
    EXPECT_EQ(failed, 1);

    b.Level->Revive();
    EXPECT_EQ(b.Level->Steps(), 5);
    EXPECT_EQ(b.Level->Playtime(), 15);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(b.Tap(i % 2));
    EXPECT_EQ(failed, 2);
}

TEST_F(SimpleLevelRules, NoMoveLimitCountsBelowZero) {
    BuildBoard(-1);
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(b.Tap((i + 1) % 2));
    EXPECT_EQ(b.Level->Steps(), -5);
    EXPECT_EQ(failed, 0);
}

TEST_F(SimpleLevelRules, TimeLimitFailsOnItsLastTickUnlessCompleted) {
    BuildBoard(-1, 30);
    int ticks = 0;
    auto tick = b.Level->OnPlaytimeChanged.Connect([&](Level*) { ++ticks; });
    b.Level->StartGame();
    b.World.StepSeconds(29.5);
    EXPECT_EQ(failed, 0);
    b.World.StepSeconds(1);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(failed, 1);
    b.World.StepSeconds(5);
    EXPECT_EQ(ticks, 30);  // the clock stopped
}

TEST_F(SimpleLevelRules, ATouchStartIsTimedAndPausable) {
    BuildBoard(-1, 30);
    b.Level->StartGame(b.Floors[1]);
    EXPECT_TRUE(b.Level->IsPlaytimeClockRunning());
    b.World.StepSeconds(10.01);
    b.Level->PausePlaytimeTimer(true);
    b.World.StepSeconds(100);
    EXPECT_EQ(b.Level->Playtime(), 10);
    EXPECT_EQ(failed, 0);
    b.Level->PausePlaytimeTimer(false);
    b.World.StepSeconds(20.01);
    EXPECT_EQ(failed, 1);
}

TEST_F(SimpleLevelRules, ReviveAfterTimeUpRunsTheClockAgain) {
    BuildBoard(-1, 20);
    b.Level->StartGame();
    b.World.StepSeconds(20.01);
    ASSERT_EQ(failed, 1);
    b.Level->Revive();
    EXPECT_EQ(b.Level->Playtime(), 15);
    b.World.StepSeconds(4.5);
    EXPECT_EQ(failed, 1);
    b.World.StepSeconds(1);
    EXPECT_EQ(failed, 2);  // 20 - 15 seconds later
}

TEST_F(SimpleLevelRules, CompletionStopsTheClock) {
    BuildBoard(-1, 60);
    b.Level->StartGame();
    ASSERT_TRUE(b.Settle());
    ASSERT_TRUE(b.Tap(2));
    ASSERT_TRUE(b.Tap(0));
    ASSERT_EQ(completed, 1);
    EXPECT_FALSE(b.Level->IsPlaytimeClockRunning());
    b.World.StepSeconds(120);
    EXPECT_EQ(failed, 0);
}

// Two floors won in two trips: the start boards G2, floor 1 takes it and hands over G1 (floor 1
// done), floor 0 takes G1 back (every floor done).
class LevelEnd : public ::testing::Test {
protected:
    void BuildBoard(int maxSteps, int duration = -1) {
        b.LevelSettings.MaxSteps = maxSteps;
        b.LevelSettings.Duration = duration;
        b.AddFloor(Category::Group1, {"G1 G2"});
        b.AddFloor(Category::Group2, {"G2 G1"});
        b.SetCabin(". .");
        b.Build();
        _c = b.Level->OnLevelCompleted.Connect([this](Level*) { ++completed; });
        _f = b.Level->OnLevelFailed.Connect([this](Level*) { ++failed; });
        _m = b.Cabin->OnMoveStarted.Connect([this](Elevator*, const ElevatorMoveEventArgs&) { ++trips; });
        b.Level->StartGame();
        ASSERT_TRUE(b.Settle());
    }
    // Runs the clock up to its last second, sends the cabin off and lets the time run out on the way.
    void RunOutOfTimeTravellingTo(int floor) {
        ASSERT_TRUE(
            b.World.StepUntil([&] { return b.Level->Playtime() == b.LevelSettings.Duration - 1; }, 60));
        b.Cabin->MoveTo(b.Floors[static_cast<size_t>(floor)]);
        ASSERT_TRUE(b.World.StepUntil([&] { return failed > 0; }, 2));
        ASSERT_TRUE(b.Cabin->IsMoving());  // the trip is still under way
        ASSERT_TRUE(b.Settle());
    }
    TestBoard b;
    int completed = 0, failed = 0, trips = 0;
    Engine::Subscription _c, _f, _m;
};

TEST_F(LevelEnd, FailingByMovesStopsTheClock) {
    BuildBoard(1, 30);
    ASSERT_TRUE(b.Tap(1));  // floor 1 done, floor 0 not: the only move is spent
    ASSERT_EQ(failed, 1);
    EXPECT_TRUE(b.Level->IsFailed());
    EXPECT_FALSE(b.Level->IsPlaytimeClockRunning());
    b.World.StepSeconds(60);
    EXPECT_EQ(failed, 1);
}

TEST_F(LevelEnd, RunningOutOfTimeIsTheFailureTheMoveRuleSees) {
    BuildBoard(1, 10);
    RunOutOfTimeTravellingTo(1);  // that trip spends the last move and settles after the time is up
    EXPECT_EQ(b.Level->Steps(), 0);
    EXPECT_TRUE(b.Level->IsFailed());
    EXPECT_EQ(failed, 1);
}

TEST_F(LevelEnd, ATripUnderWayWhenTimeRunsOutWinsNothingUntilRevived) {
    BuildBoard(-1, 10);
    ASSERT_TRUE(b.Tap(1));
    RunOutOfTimeTravellingTo(0);  // the winning trip
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);

    b.Level->Revive();
    ASSERT_TRUE(b.Tap(0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(b.Level->IsPlaytimeClockRunning());
}

TEST_F(LevelEnd, AWonLevelStartsNoTripAndIsWonOnce) {
    BuildBoard(-1, 30);
    ASSERT_TRUE(b.Tap(1));
    ASSERT_TRUE(b.Tap(0));
    ASSERT_EQ(completed, 1);
    const int tripsAtTheEnd = trips;
    const float height = b.Cabin->GetNode().LocalPosition().y;
    ASSERT_TRUE(b.Tap(1));
    ASSERT_TRUE(b.Tap(0));
    EXPECT_EQ(trips, tripsAtTheEnd);
    EXPECT_FLOAT_EQ(b.Cabin->GetNode().LocalPosition().y, height);
    EXPECT_EQ(completed, 1);

    b.Level->Revive();  // nothing to revive: a won level stays won
    ASSERT_TRUE(b.Tap(1));
    EXPECT_EQ(trips, tripsAtTheEnd);
    EXPECT_FALSE(b.Level->IsPlaytimeClockRunning());
    b.World.StepSeconds(60);
    EXPECT_EQ(failed, 0);
}

TEST_F(LevelEnd, AFailedLevelCannotBePlayedOnToAWinWithoutARevive) {
    BuildBoard(1);
    ASSERT_TRUE(b.Tap(1));
    ASSERT_EQ(failed, 1);
    const int tripsAtTheEnd = trips;
    ASSERT_TRUE(b.Tap(0));  // the winning floor
    EXPECT_EQ(trips, tripsAtTheEnd);
    EXPECT_EQ(b.Level->Steps(), 0);
    EXPECT_EQ(completed, 0);

    b.Level->Revive();
    ASSERT_TRUE(b.Tap(0));
    EXPECT_EQ(b.Level->Steps(), 4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(LevelEnd, TheEndCatchesAStartTripStillWaiting) {
    // A slow start exchange: the time runs out before the cabin sets off for its starting floor.
    b.Settings.StickmanSpeed = 0.5f;
    b.LevelSettings.Duration = 1;
    b.AddFloor(Category::Group1, {"G1 G2"});
    b.AddFloor(Category::Group2, {". ."});
    b.SetCabin(". .");
    b.Build();
    _f = b.Level->OnLevelFailed.Connect([this](Level*) { ++failed; });
    _m = b.Cabin->OnMoveStarted.Connect([this](Elevator*, const ElevatorMoveEventArgs&) { ++trips; });
    b.Level->StartGame(b.Floors[1]);
    ASSERT_TRUE(b.World.StepUntil([&] { return failed > 0; }, 2));
    ASSERT_TRUE(b.Cabin->IsFirstMovePending());
    ASSERT_TRUE(b.Settle());
    EXPECT_EQ(trips, 0);
    EXPECT_EQ(b.Cabin->CurrentFloorIndex(), 0);
    EXPECT_FALSE(b.Cabin->IsLock());  // a revive finds the cabin ready
}

}  // namespace
