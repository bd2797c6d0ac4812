// When the main menu starts a race and which race popup it shows.
#include "game/events/RaceEventRules.h"

#include <gtest/gtest.h>

#include "game/flow/services/time/ManualClock.h"

namespace {

using namespace std::chrono_literals;
using namespace Halvex::Core;
using Halvex::Tools::DateTimeExt;
using Halvex::Tools::ManualClock;

class RaceEventRulesTest : public ::testing::Test {
protected:
    ManualClock _clock{std::chrono::system_clock::time_point(1'700'000'000s)};
    DateTimeExt _time{_clock};
    RaceEventStorer _race{std::make_shared<RaceEventSettings>(), _time};
};

TEST_F(RaceEventRulesTest, EachStageStartsAtItsStartLevelOnly) {
    // The menu shows L + 1; stage 1 starts at level 7, stage 2 at level 37.
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 5), RaceEventPopup::None);
    EXPECT_FALSE(_race.IsActive());
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 36), RaceEventPopup::None);  // not stage 2's turn

    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 6), RaceEventPopup::Welcome);
    EXPECT_TRUE(_race.IsActive());
    EXPECT_EQ(_race.StartLevel(), 7);
    EXPECT_EQ(_race.EndLevel(), 35);
    EXPECT_FALSE(_race.PlayedJoined());  // it runs whether or not the player joins

    // Back at the same level while the race runs: not restarted.
    const double started = _race.TournamentStartTime();
    _clock.Advance(1h);
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 6), RaceEventPopup::None);
    EXPECT_EQ(_race.TournamentStartTime(), started);

    _race.FinishRaceEvent();  // not joined: ends without a result popup
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 20), RaceEventPopup::None);
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 36), RaceEventPopup::Welcome);
    EXPECT_EQ(_race.StartLevel(), 37);
    EXPECT_EQ(_race.EndLevel(), 62);
    EXPECT_FALSE(_race.IsFinished());

    _race.Join();
    _race.LevelFinish(61);
    EXPECT_EQ(_race.Stage(), 3);
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 62), RaceEventPopup::Result);
    _race.Reset();
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 62), RaceEventPopup::None);
    // After both stages no race starts again.
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 6), RaceEventPopup::None);
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(_race, 36), RaceEventPopup::None);
    EXPECT_FALSE(_race.IsActive());
}

TEST_F(RaceEventRulesTest, LevelsCountAndTheBarShowsOnlyWhileTheRaceRuns) {
    EXPECT_FALSE(RaceEventRules::CreditsLevel(_race));
    _race.StartRaceEvent(7, 35);
    EXPECT_TRUE(RaceEventRules::CreditsLevel(_race));
    EXPECT_FALSE(RaceEventRules::ShowsProgressBar(_race));
    _race.Join();
    EXPECT_TRUE(RaceEventRules::ShowsProgressBar(_race));
    _clock.Advance(8h);  // ran out while the game is open: inactive, not yet finished
    EXPECT_FALSE(_race.IsFinished());
    EXPECT_FALSE(RaceEventRules::CreditsLevel(_race));
    EXPECT_FALSE(RaceEventRules::ShowsProgressBar(_race));
}

}  // namespace
