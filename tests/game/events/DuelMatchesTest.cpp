// Whole duels on the shipped duel catalogue, both cabins playing by the opponent's rule: whatever
// the draws, every match is decided once, and every floor is credited to exactly one side.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/events/DuelLevel.h"
#include "game/events/DuelSettings.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelSettings.h"

using namespace Halvex::Core;

namespace {

TEST(DuelMatches, TwoHundredSeededDuelsEachEndWithOneVerdictAndEveryFloorCreditedOnce) {
    const AppContent content = AppContent::Load(ContentLoader::DefaultContentDir());
    ASSERT_TRUE(content.Duel && content.Duel->Database);
    const LevelDatabase& catalogue = *content.Duel->Database;
    ASSERT_GE(catalogue.Count(), 20);
    int playerWins = 0, opponentWins = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        LevelSettings settings = catalogue.GetLevelByIndex(static_cast<int>(seed % catalogue.Count()));
        SCOPED_TRACE(testing::Message() << settings.Name << ", seed " << seed);
        LevelStage stage(content, seed);
        auto* duel = dynamic_cast<DuelLevel*>(&stage.Build(settings));
        ASSERT_NE(duel, nullptr);
        int completed = 0, failed = 0;
        auto won = duel->OnLevelCompleted.Connect([&](Level*) { ++completed; });
        auto lost = duel->OnLevelFailed.Connect([&](Level*) { ++failed; });
        ScenarioRunner runner(stage.GetWorld(), *duel);
        ASSERT_TRUE(runner.Start());
        Engine::Random playerRule(seed * 7919);
        ASSERT_TRUE(runner.PlayOut(&playerRule, 600)) << "undecided";
        stage.GetWorld().StepSeconds(5);  // nothing more comes after the verdict

        ASSERT_EQ(completed + failed, 1);
        const int p = duel->PlayerSortedFloors(), a = duel->OpponentSortedFloors();
        int floorsCompleted = 0;
        for (const Floor* f : duel->Floors) floorsCompleted += f->IsCompleted();
        EXPECT_EQ(floorsCompleted, static_cast<int>(duel->Floors.size()));
        EXPECT_EQ(floorsCompleted, p + a);
        EXPECT_EQ(completed == 1, p > a);
        playerWins += completed;
        opponentWins += failed;
    }
    // The same rule on both sides: neither side wins them all.
    EXPECT_GT(playerWins, 20);
    EXPECT_GT(opponentWins, 20);
}

}  // namespace
