// Chest levels: the bearer's visits (nearest chest first, the key's category opens, any other
// kills), the keys handed over, the money collected and paid out, the cabin's lock, winning and
// failing, and the revive point.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/ChestKey.h"
#include "game/core/special/ChestLevel.h"
#include "game/core/special/ChestPlayer.h"
#include "game/core/special/ChestRewardView.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "game/ui/screens/LevelPayout.h"
#include "support/ChestTemplate.h"
#include "support/RiderLevelRules.h"

using namespace Halvex::Core;
using Liftwell::Testing::ChestTemplate;

namespace {

class ChestRules : public Liftwell::Testing::RiderLevelRules<ChestLevel, ChestElevator, ChestPlayer,
                                                             ChestTemplate, &ChestLevel::GetChestElevator> {
protected:
    std::vector<Chest*> ChestsOn(int floor) const { return OccupantsOn<Chest>(floor); }
};

TEST_F(ChestRules, StartWalksTheBearerIntoTheCabinWithHisKey) {
    // The first number is the group of the starting key; the inner lists are the floors from 1 up,
    // because floor 0 is where the bearer starts.
    Build({3, {{"3"}}});
    Start();
    EXPECT_TRUE(level->Floors[0]->IsCompleted());
    EXPECT_EQ(cabin->Places()[0].Character, &Player());
    EXPECT_EQ(Player().GetCategory(), Category::Group3);
    ASSERT_NE(Player().Key(), nullptr);
    EXPECT_EQ(Player().Key()->GetCategory(), Category::Group3);
    EXPECT_EQ(Player().CollectedMoney(), 0);
}

// One floor of chests, listed from the shaft outwards ("lock>next:coins"); the nearer ones first.
struct VisitCase {
    const char* Name;
    int Key;
    std::vector<std::string> Chests;
    const char* Result;
    Category FinalKey;
    // Sum of the rewards of the opened chests; the chest that kills him adds nothing.
    int Money;
    int Opened;
};

TEST_F(ChestRules, VisitsOnOneFloor) {
    // In the first case key 3 opens the first chest for 20 and is exchanged for 5, which opens the
    // second for 30, 50 in all. In the fourth the same exchange is fatal: key 5 meets a lock of 3,
    // and he dies with 20.
    const VisitCase cases[] = {
        {"a chest hands over the key to the next", 3, {"3>5:20", "5:30"}, "won", Category::Group5, 50, 2},
        {"a chest of another category kills him at once",
         3,
         {"4:20", "3:30"},
         "failed",
         Category::Group3,
         0,
         0},
        {"Unknown keeps the key", 3, {"3:20", "3:5"}, "won", Category::Group3, 25, 2},
        {"the old key no longer opens", 3, {"3>5:20", "3"}, "failed", Category::Group5, 20, 1},
        {"a reward of any kind counts its value", 7, {"7>7:15"}, "won", Category::Group7, 15, 1},
    };
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Build({c.Key, {c.Chests}});
        Start();
        Events();
        ASSERT_TRUE(Tap(1));
        const auto events = Events();
        EXPECT_EQ(runner->Result(), c.Result);
        EXPECT_EQ(Player().GetCategory(), c.FinalKey);
        EXPECT_EQ(Player().Key()->GetCategory(), c.FinalKey);
        EXPECT_EQ(Player().CollectedMoney(), c.Money);
        const auto chests = ChestsOn(1);
        EXPECT_EQ(std::count_if(chests.begin(), chests.end(), [](const Chest* ch) { return ch->IsOpen(); }),
                  c.Opened);
        const bool won = std::string(c.Result) == "won";
        // Raised once for the floor, not once a chest: the winning cases with two chests also
        // count 1.
        EXPECT_EQ(Count(events, "OnFightCompleted"), won ? 1 : 0);
        EXPECT_EQ(Count(events, "OnPlayerDie"), won ? 0 : 1);
        EXPECT_EQ(Count(events, "OnLevelFailed"), won ? 0 : 1);
        EXPECT_EQ(level->Floors[1]->IsCompleted(), won);
        EXPECT_EQ(Player().IsDead(), !won);
        EXPECT_EQ(cabin->IsLock(), !won);  // a wrong chest leaves the cabin locked until a revive
    }
}

TEST_F(ChestRules, OpeningRaisesTheLidGlowsAndFloatsTheRewardAway) {
    Build({3, {{"3:40"}}});
    Start();
    Chest& chest = *ChestsOn(1)[0];
    // MoveTo instead of Tap, so that the test can stop at the very frame the chest opens and time
    // the rest from there.
    cabin->MoveTo(level->Floors[1]);
    ASSERT_TRUE(World().StepUntil([&] { return chest.IsOpen(); }, 10));
    EXPECT_TRUE(chest.IsGlowing());
    Engine::Node& view = *chest.RewardViewNode();
    EXPECT_FALSE(view.ActiveSelf());  // shown half a second in
    World().StepSeconds(0.55);
    EXPECT_FLOAT_EQ(chest.LidWeight(), Chest::kLidOpen);
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_EQ(view.GetComponent<ChestRewardView>()->Text(), "40");
    // Now 1.35 seconds after the opening: the reward has finished its rise and is fading, but is
    // still shown.
    World().StepSeconds(0.8);
    EXPECT_NEAR(view.LocalPosition().y, 2.0f, 1e-3);
    EXPECT_NEAR(view.LocalPosition().z, -1.5f, 1e-3);
    EXPECT_LT(view.GetComponent<ChestRewardView>()->Alpha(), 1.0f);
    // At 1.65 seconds the reward is hidden again and the glow is out.
    World().StepSeconds(0.3);
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_FALSE(chest.IsGlowing());
}

// Money gathered before a wrong chest stays with the bearer: the failed level's screens pay it.
TEST_F(ChestRules, MoneyCollectedBeforeADeathIsPaidOut) {
    // Key 3 opens for 25 and becomes 4, which opens for 15 and becomes 6; 6 does not fit the lock
    // of 5, so he dies with 40.
    Build({3, {{"3>4:25"}, {"4>6:15", "5"}}});
    Start();
    ASSERT_TRUE(Tap(1));
    // True although the bearer dies on this trip: the return value does not tell the outcome,
    // Result does.
    ASSERT_TRUE(Tap(2));
    EXPECT_EQ(runner->Result(), "failed");
    EXPECT_EQ(Player().CollectedMoney(), 40);
    EXPECT_EQ(Halvex::FrameworkUI::HyperCasual::LevelPayout::CollectedCoins(*level), 40);
}

TEST_F(ChestRules, AFloorCompletesOnlyWhenEveryChestIsOpenAndACompletedOneStartsNothing) {
    Build({3, {{"3"}, {"3"}}});
    Start();
    ASSERT_TRUE(Tap(1));
    EXPECT_TRUE(level->Floors[1]->IsCompleted());
    EXPECT_FALSE(level->IsCompleted());
    Events();
    for (int floor : {0, 1}) {
        ASSERT_TRUE(Tap(floor));
        // Compares the whole list, so a visit, a death or a second completion of the floor would
        // show up here as an extra event.
        EXPECT_EQ(Events(), std::vector<std::string>{"OnMoveStarted"}) << "floor " << floor;
        EXPECT_FALSE(cabin->IsLock());
    }
    // The chest on floor 1 names no reward and paid 10; going back to it added nothing.
    EXPECT_EQ(Player().CollectedMoney(), 10);
    ASSERT_TRUE(Tap(2));
    EXPECT_EQ(runner->Result(), "won");
}

TEST_F(ChestRules, ReviveWithoutAnOpenedChestPutsHimBackAtTheFirstFloor) {
    Build({3, {{"4"}, {"3"}}});
    Start();
    ASSERT_TRUE(Tap(1));
    ASSERT_TRUE(level->IsFailed());
    EXPECT_EQ(cabin->LastCompletedFloor(), nullptr);
    level->Revive();
    ExpectRevivedAt(0);
}

// After a revive at the floor of the last opened chest, a half-opened floor asks only for its
// closed chests: the open ones are neither tried again nor paid twice.
TEST_F(ChestRules, ReviveAtTheLastOpenedChestAndPlayOnPastTheOpenOnes) {
    Build({3, {{"3>5:20", "4:30"}, {"5>4:7"}}});
    Start();
    ASSERT_TRUE(Tap(1));  // opens the first (key 5), dies at the Group4 lock
    ASSERT_TRUE(level->IsFailed());
    level->Revive();
    ExpectRevivedAt(1);
    EXPECT_EQ(cabin->CurrentFloorIndex(), 1);  // the floor indices are left as they were
    EXPECT_EQ(Player().CollectedMoney(), 20);
    ASSERT_TRUE(Tap(2));  // key 5 opens, hands over 4
    ASSERT_TRUE(Tap(1));  // the open Group3 chest is passed by; 4 opens the last
    EXPECT_EQ(runner->Result(), "won");
    EXPECT_EQ(Player().CollectedMoney(), 57);
}

TEST_F(ChestRules, ReviveOfALivingBearerChangesNothing) {
    Build({3, {{"3"}}});
    Start();
    level->Revive();
    // He is not dead, so the call must not leave the cabin in its state after a revive.
    EXPECT_FALSE(cabin->AfterRevive());
}

}  // namespace
