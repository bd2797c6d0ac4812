// The tournament record: entering, the place and reward by total play time, the time print, the
// stored form, and when the tournament is open and offered.
#include "game/events/TournamentEventStorer.h"

#include <gtest/gtest.h>

#include "engine/storage/MemoryKeyValueStore.h"
#include "game/events/TournamentEventRules.h"
#include "game/flow/services/time/ManualClock.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using namespace Halvex::Core;
using Halvex::Tools::DateTimeExt;
using Halvex::Tools::ManualClock;

// Runs the tournament record on a clock that no test moves, so start times and stored text can be
// compared exactly. The tests share default settings and one record, and build further records
// where an untouched one is needed. A run goes StartEvent, SetCurrentTime, FinishEvent: the start
// is stamped from the clock, and the finish turns the play time set before it into a place, from
// which the coins follow. The opening rules are asked with the same record and a level index.
class TournamentEventStorerTest : public ::testing::Test {
protected:
    ManualClock _clock{system_clock::time_point(1'700'000'000s)};
    DateTimeExt _time{_clock};
    std::shared_ptr<const TournamentEventSettings> _settings = std::make_shared<TournamentEventSettings>();
    TournamentEventStorer _tournament{_settings, _time};
};

TEST_F(TournamentEventStorerTest, PlaceAndRewardFollowTheTotalPlayTime) {
    struct Case {
        double seconds;
        int32_t place;
        int32_t coins;
    };
    // The upper bounds belong to the better place: 180 s is still first and 181 s second, 300 s
    // still second and 301 s third. Third goes on from there, so 2000 s still earns 600 coins.
    const Case cases[] = {{180, 1, 1000}, {181, 2, 800}, {300, 2, 800}, {301, 3, 600}, {2000, 3, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TournamentEventStorer tournament(_settings, _time);
        tournament.StartEvent();
        EXPECT_EQ(tournament.StartTime(), _time.GetCurrentUnixTimestamp());
        EXPECT_TRUE(tournament.IsStarted());
        EXPECT_EQ(tournament.MoneyReward(), 0);
        tournament.SetCurrentTime(c.seconds);
        tournament.FinishEvent();
        EXPECT_EQ(tournament.Place(), c.place);
        EXPECT_EQ(tournament.MoneyReward(), c.coins);
        EXPECT_TRUE(tournament.IsFinished());
        EXPECT_FALSE(tournament.IsStarted());
        // Finishing also clears the start stamp, so a caller that needs the start time has to read
        // it before FinishEvent.
        EXPECT_EQ(tournament.StartTime(), 0);
    }
    EXPECT_EQ(_settings->MoneyRewardForPlace(0), 0);
}

TEST_F(TournamentEventStorerTest, PlayTimePrintsMinutesAndSecondsWithoutHours) {
    struct Case {
        double seconds;
        const char* printed;
    };
    // Hours are dropped, not carried into the minutes: 3725 s is 1:02:05 and prints 02:05.
    // Fractions are cut, so 59.9 gives 00:59, and a negative time prints as zero.
    const Case cases[] = {
        {185, "03:05"}, {3600 + 2 * 60 + 5, "02:05"}, {0, "00:00"}, {59.9, "00:59"}, {-4, "00:00"},
    };
    for (const Case& c : cases) {
        _tournament.SetCurrentTime(c.seconds);
        EXPECT_EQ(_tournament.GetPrintTime(), c.printed) << c.seconds;
    }
    _tournament.SetCurrentTime(185);
    EXPECT_DOUBLE_EQ(_tournament.GetTime().count(), 185);
}

TEST_F(TournamentEventStorerTest, StoredFormListsTheFieldsInOrderAndRoundTrips) {
    EXPECT_STREQ(_tournament.Key(), "tournamentEventStorer");
    EXPECT_EQ(_tournament.ToStoredText(),
              R"({"_startTime":0.0,"_isFinished":false,"_lastFinishedLevel":0,"_startLevel":0,"_endLevel":0,)"
              R"("_isPlayerJoined":false,"_isStarted":false,"_place":0,"_currentTime":0.0,)"
              R"("_welcomePopupOpened":false})");

    // Left after three levels: coming back resumes at the fourth with the time used so far.
    _tournament.SetWelcomePopupOpened(true);
    _tournament.StartEvent();
    _tournament.Join();
    _tournament.SetLastFinishedLevel(3);
    _tournament.SetCurrentTime(97.5);
    const std::string text = _tournament.ToStoredText();
    // The stamp lies 28800 s, eight hours, below the clock's 1'700'000'000:
    // GetCurrentUnixTimestamp does not return the raw clock value.
    EXPECT_EQ(text,
              R"({"_startTime":1699971200.0,"_isFinished":false,"_lastFinishedLevel":3,"_startLevel":0,)"
              R"("_endLevel":0,"_isPlayerJoined":true,"_isStarted":true,"_place":0,"_currentTime":97.5,)"
              R"("_welcomePopupOpened":true})");

    Engine::MemoryKeyValueStore store;
    store.WriteText(TournamentEventStorer::StoreKey, text);
    auto loaded = TournamentEventStorer::Load(store, _settings, _time);
    EXPECT_EQ(loaded->ToStoredText(), text);
    EXPECT_EQ(loaded->LastFinishedLevel(), 3);
    EXPECT_EQ(loaded->CurrentTime(), 97.5);
    EXPECT_EQ(&loaded->Settings(), _settings.get());

    Engine::MemoryKeyValueStore empty;
    // An empty store is no error: Load gives a record equal to a newly built one.
    EXPECT_EQ(TournamentEventStorer::Load(empty, _settings, _time)->ToStoredText(),
              TournamentEventStorer(_settings, _time).ToStoredText());
}

TEST_F(TournamentEventStorerTest, OpensAtItsStartLevelAndOffersTheWelcomeThereOnce) {
    // StartLevel 11: the menu shows L + 1.
    EXPECT_FALSE(TournamentEventRules::IsAvailable(_tournament, 9));
    EXPECT_TRUE(TournamentEventRules::IsAvailable(_tournament, 10));
    EXPECT_TRUE(TournamentEventRules::IsAvailable(_tournament, 30));
    EXPECT_FALSE(TournamentEventRules::IsWelcomeDue(_tournament, 9));
    // The tournament stays open above index 10, but the welcome is due at that index alone: at 11
    // it is gone even though the popup was not opened.
    EXPECT_TRUE(TournamentEventRules::IsWelcomeDue(_tournament, 10));
    EXPECT_FALSE(TournamentEventRules::IsWelcomeDue(_tournament, 11));
    _tournament.SetWelcomePopupOpened(true);
    EXPECT_FALSE(TournamentEventRules::IsWelcomeDue(_tournament, 10));
}

}  // namespace
