// Tower levels: the fights (nearest first, the stronger side wins, equal levels to the player), the
// cabin's lock, winning and failing, the revive point and the enemies' levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedLevelLabel.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/TowerElevator.h"
#include "game/core/special/TowerLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "support/RiderLevelRules.h"
#include "support/TowerTemplate.h"

using namespace Halvex::Core;
using Liftwell::Testing::TowerTemplate;

namespace {

class TowerRules : public Liftwell::Testing::RiderLevelRules<TowerLevel, TowerElevator, ArmedPlayer,
                                                             TowerTemplate, &TowerLevel::GetTowerElevator> {
protected:
    std::vector<ArmedEnemy*> EnemiesOn(int floor) const { return OccupantsOn<ArmedEnemy>(floor); }
};

TEST_F(TowerRules, StartWalksThePlayerIntoTheCabinAndCompletesTheFirstFloor) {
    // The player's level, his weapon, then the enemies of the floors from 1 up; floor 0 is the one
    // he starts on.
    Build({5, "Melee", {{"3"}}});
    // Not completed while he still stands on it; his walk into the cabin empties it, and that
    // completes it.
    EXPECT_FALSE(level->Floors[0]->IsCompleted());
    Start();
    EXPECT_TRUE(level->Floors[0]->IsCompleted());
    EXPECT_EQ(cabin->Places()[0].Character, &Player());
    EXPECT_EQ(level->Floors[0]->GetBusyPlaces().size(), 0u);
    // As a child of the cabin's node he rides along with it, and his local position is measured
    // from the cabin.
    EXPECT_EQ(Player().GetNode().Parent(), &cabin->GetNode());
    EXPECT_EQ(Count(Events(), "OnMoveStarted"), 1);  // the start trip to the starting floor
}

// One floor of enemies, listed from the shaft outwards; the nearer ones are fought first.
struct FightCase {
    const char* Name;
    int Player;
    std::vector<std::string> Enemies;
    const char* Result;
    // A win adds the beaten enemy's level to his own, a defeat leaves it as it was: 4 against 6
    // stays 4.
    int FinalLevel;
};

TEST_F(TowerRules, FightsOnOneFloor) {
    // In the fourth case 5 loses to 7 at once, although beating the 3 behind it first would have
    // made him 8, enough for the 7. In the last he goes from 5 to 8 and 15, ties with the 15 and
    // wins, which makes 30.
    const FightCase cases[] = {
        {"the weaker nearer: 5 beats 3 (8), then 7 (15)", 5, {"3", "7"}, "won", 15},
        {"equal levels go to the player", 5, {"5"}, "won", 10},
        {"a stronger enemy kills him", 4, {"6"}, "failed", 4},
        {"the stronger nearer is fought first", 5, {"7", "3"}, "failed", 5},
        {"ranged weapons follow the same rule", 5, {"3g", "7m", "15f"}, "won", 30},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Build({c.Player, "Gun", {c.Enemies}});
        Start();
        // Drops the events of the start, so the counts below cover the tap alone.
        Events();
        ASSERT_TRUE(Tap(1));
        const auto events = Events();
        EXPECT_EQ(runner->Result(), c.Result);
        EXPECT_EQ(Player().Level(), c.FinalLevel);
        const bool won = std::string(c.Result) == "won";
        // One event for the whole floor, not one for each enemy: the case with three enemies also
        // counts 1.
        EXPECT_EQ(Count(events, "OnFightCompleted"), won ? 1 : 0);
        EXPECT_EQ(Count(events, "OnPlayerDie"), won ? 0 : 1);
        EXPECT_EQ(Count(events, "OnLevelCompleted"), won ? 1 : 0);
        EXPECT_EQ(Count(events, "OnLevelFailed"), won ? 0 : 1);
        EXPECT_EQ(level->Floors[1]->IsCompleted(), won);
        EXPECT_EQ(Player().IsDead(), !won);
    }
}

TEST_F(TowerRules, ALostMeleeFightEndsHalfASecondAfterTheBlowWithTheCabinLocked) {
    Build({4, "Gun", {{"6"}}});  // the enemy's sword decides: the player runs up to it
    Start();
    ArmedEnemy& enemy = *EnemiesOn(1)[0];
    cabin->MoveTo(level->Floors[1]);
    // The attack trigger on the enemy's animator marks the blow; the time to the death is measured
    // from this frame.
    ASSERT_TRUE(StepUntil([&] { return enemy.GetAnimator()->HasTrigger(ArmedPlayer::AttackAnimParameter); }));
    const double blow = World().GetTime().GameTime;
    // He stands just beside the enemy, on the cabin's side.
    EXPECT_NEAR(Player().GetNode().Position().x, enemy.GetNode().Position().x - ArmedPlayer::kAssaultGap,
                0.05);
    EXPECT_FALSE(Player().IsDead());
    ASSERT_TRUE(StepUntil([&] { return Player().IsDead(); }));
    EXPECT_NEAR(World().GetTime().GameTime - blow, TowerElevator::kEnemyStrikeToDeath, 0.02);
    EXPECT_TRUE(level->IsFailed());

    // Locked until a revive: taps start no trip.
    Events();
    // Gives the failed fight time to play out before the next order, so what holds the cabin back
    // is the lock and not a fight still running.
    World().StepSeconds(1);
    cabin->MoveTo(level->Floors[0]);
    World().StepSeconds(2);
    EXPECT_TRUE(cabin->IsLock());
    EXPECT_EQ(cabin->CurrentFloorIndex(), 1);
    EXPECT_EQ(Count(Events(), "OnMoveStarted"), 0);
}

TEST_F(TowerRules, ATapDuringAFightIsIgnored) {
    // 5 beats 3 and then 4, which makes 12. The 1 on floor 2 would make it 13, so the final level
    // also shows that floor 2 was not visited.
    Build({5, "Melee", {{"3", "4"}, {"1"}}});
    Start();
    Events();
    cabin->MoveTo(level->Floors[1]);
    // The second order has to fall inside the fight, so the test waits for the fight to begin
    // before giving it.
    ASSERT_TRUE(StepUntil([&] { return cabin->IsFighting(); }));
    cabin->MoveTo(level->Floors[2]);
    ASSERT_TRUE(StepUntil([&] { return runner->Idle(); }));
    const auto events = Events();
    EXPECT_EQ(Count(events, "OnMoveStarted"), 1);
    EXPECT_EQ(Count(events, "OnFightCompleted"), 1);
    EXPECT_EQ(cabin->CurrentFloorIndex(), 1);
    EXPECT_EQ(Player().Level(), 12);
    EXPECT_FALSE(level->Floors[2]->IsCompleted());
}

TEST_F(TowerRules, ClearedFloorsAndTheStartFloorStartNoFight) {
    // The 20 on floor 2 is not visited; it keeps the level unfinished, so the cabin can still
    // travel after floor 1 is cleared.
    Build({5, "Melee", {{"1"}, {"20"}}});
    Start();
    ASSERT_TRUE(Tap(1));
    Events();
    for (int floor : {0, 1}) {
        ASSERT_TRUE(Tap(floor));
        EXPECT_EQ(Events(), std::vector<std::string>{"OnMoveStarted"}) << "floor " << floor;
        EXPECT_FALSE(cabin->IsLock());
    }
    // 5 and the one enemy of level 1; the two later trips added nothing.
    EXPECT_EQ(Player().Level(), 6);
}

TEST_F(TowerRules, AMeleeWinnerWalksBackToTheCabinAndARangedOneStays) {
    Build({5, "Melee", {{"2"}}});
    Start();
    ASSERT_TRUE(Tap(1));
    EXPECT_NEAR(glm::distance(Player().GetNode().LocalPosition(), cabin->Places()[0].LocalPosition), 0, 1e-3);

    Build({5, "Gun", {{"2"}}});
    Start();
    // Read after the second Build, from the new player, and in world space. The trip changes his
    // height, so only x is compared.
    const glm::vec3 before = Player().GetNode().Position();
    ASSERT_TRUE(Tap(1));
    EXPECT_NEAR(Player().GetNode().LocalPosition().x, cabin->Places()[0].LocalPosition.x, 1e-3);
    EXPECT_NEAR(Player().GetNode().Position().x, before.x, 1e-3);  // he only turned
}

TEST_F(TowerRules, ReviveWithoutAnyKillPutsHimBackAtTheFirstFloor) {
    Build({5, "Melee", {{"9"}, {"1"}}});
    Start();
    ASSERT_TRUE(Tap(1));  // dies on the first fight of the first floor he visits
    ASSERT_TRUE(level->IsFailed());
    EXPECT_EQ(cabin->LastCompletedFloor(), nullptr);

    level->Revive();
    ExpectRevivedAt(0);
    EXPECT_TRUE(Player().LevelText()->GetNode().ActiveSelf());

    ASSERT_TRUE(Tap(2));  // play goes on from there
    EXPECT_EQ(Player().Level(), 6);
    EXPECT_FALSE(level->IsFailed());
    EXPECT_FALSE(level->IsCompleted());
}

TEST_F(TowerRules, ReviveAfterAKillPutsHimAtThatFloor) {
    Build({5, "Melee", {{"20"}, {"4"}}});
    Start();
    ASSERT_TRUE(Tap(2));
    ASSERT_TRUE(Tap(1));
    ASSERT_TRUE(level->IsFailed());
    level->Revive();
    ExpectRevivedAt(2);
    EXPECT_EQ(cabin->CurrentFloorIndex(), 1);  // the floor indices are left as they were
}

TEST_F(TowerRules, AfterARevivePlayOnAFloorHalfClearedFightsOnlyTheEnemiesStillStanding) {
    Build({5, "Melee", {{"3", "20"}, {"12"}}});
    Start();
    ASSERT_TRUE(Tap(1));  // beats 3 (8), dies against 20
    ASSERT_TRUE(level->IsFailed());
    level->Revive();
    // One kill is enough to make this the revive point, although the 20 still stands there and the
    // floor is not cleared.
    EXPECT_EQ(cabin->LastCompletedFloor(), level->Floors[1]);
    ASSERT_TRUE(Tap(2));  // 8 does not beat 12
    EXPECT_EQ(runner->Result(), "failed");
    level->Revive();
    // Neither the deaths nor the revives change his level: it is still the 5 and 3 of the first
    // fight.
    EXPECT_EQ(Player().Level(), 8);
    Events();
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(Tap(1));  // the beaten 3 is not fought (nor counted) again: 8 still loses to 20
    // Fighting the 3 again would have made him 11.
    EXPECT_EQ(Player().Level(), 8);
    EXPECT_EQ(Count(Events(), "OnPlayerDie"), 1);
}

TEST_F(TowerRules, ReviveOfALivingPlayerChangesNothing) {
    Build({5, "Melee", {{"1"}}});
    Start();
    level->Revive();
    EXPECT_FALSE(cabin->AfterRevive());
}

// The enemies, weakest first, each get a level just below what the player will have after the ones
// before: P - r for the first (r is 1 or 2), then the player's level after each win less 0 or 1.
TEST_F(TowerRules, SetUpCharacterLevelsGivesEachEnemyLessThanThePlayerWillHave) {
    // The levels are drawn at random, so several seeds are tried and the checks accept either
    // result of a draw.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // Seeded before Build, so that anything drawn from there on starts from a known state.
        stage.GetWorld().GetRandom().Seed(seed);
        // Weakest first, the authored levels 1, 2 and 3 stand on floors 2, 3 and 1; their order is
        // what counts, the numbers themselves are replaced.
        Build({1, "Melee", {{"3"}, {"1"}, {"2"}}});  // authored levels: the floor 2 enemy is the weakest
        level->SetUpCharacterLevels(5);
        EXPECT_EQ(Player().Level(), 5);
        const int first = EnemiesOn(2)[0]->Level(), second = EnemiesOn(3)[0]->Level(),
                  third = EnemiesOn(1)[0]->Level();
        EXPECT_TRUE(first == 4 || first == 3) << first;
        // If the first enemy gets 4, the player has 9 after it and the second gets 8. That win
        // makes him 17, and the third gets 16 or 15.
        EXPECT_EQ(second, 5 + first - 1);
        EXPECT_TRUE(third == 2 * second || third == 2 * second - 1) << third;
        // Visited in that order, every fight is won.
        Start();
        // The order matters: with 16 on floor 1, the player at 5 would lose if he went there
        // first.
        for (int floor : {2, 3, 1}) ASSERT_TRUE(Tap(floor));
        EXPECT_EQ(runner->Result(), "won");
    }
}

TEST_F(TowerRules, SetupEnemiesLevelKeepsTheFirstEnemyAtOneForAWeakPlayer) {
    // Taking 1 or 2 from a player of level 1 or 2 can give 0 or less, so these are the players for
    // whom the lower limit of 1 matters. An enemy of 1 can still be beaten by a player of 1, since
    // a tie is his.
    for (int player : {1, 2}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            stage.GetWorld().GetRandom().Seed(seed);
            Build({player, "Melee", {{"7"}}});
            level->SetupEnemiesLevel(player);
            EXPECT_EQ(EnemiesOn(1)[0]->Level(), 1) << "player " << player << ", seed " << seed;
        }
    }
}

}  // namespace
