// The race record: starting a race, crediting levels, the simulated participants, the end of a
// race (by its last level and by time at load), the time left and the stored form.
#include "game/events/RaceEventStorer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/events/RaceEventRules.h"
#include "game/flow/services/time/ManualClock.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using namespace Halvex::Core;
using Halvex::Tools::DateTimeExt;
using Halvex::Tools::ManualClock;

// Runs the race record on a clock that moves only when a test advances it, so elapsed times are
// exact. Restart stands for closing and reopening the game.
class RaceEventStorerTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, whatever this list says. _race uses
    // _settings and _time, and _time uses _clock, so _race has to stay last.
    RaceEventStorerTest() : _race(std::make_unique<RaceEventStorer>(_settings, _time)) {}

    // Use this for expected times and not the clock's own number: for a clock at 1700000000 the
    // stored form below has 1699971200.
    double Now() const { return _time.GetCurrentUnixTimestamp(); }
    // Looks a participant up by id because positions in the list change with the places. Don't
    // keep the reference over a call that can sort the list, nor over Restart, which replaces the
    // whole record.
    const RaceEventParticipant& ById(int32_t id) const {
        for (const RaceEventParticipant& p : _race->Participants())
            if (p.Id == id) return p;
        throw std::logic_error("no participant " + std::to_string(id));
    }
    // Saves, lets `later` pass with the game closed, and loads again.
    void Restart(system_clock::duration later) {
        // The order matters: the text must be saved before the time passes, and Load must see the
        // later time, since it settles what happened while the game was closed.
        _store.WriteText(RaceEventStorer::StoreKey, _race->ToStoredText());
        _clock.Advance(later);
        _race = RaceEventStorer::Load(_store, _settings, _time);
    }
    void StartStage1() { _race->StartRaceEvent(_settings->StartLevelStage1, _settings->EndLevelStage1); }

    ManualClock _clock{system_clock::time_point(1'700'000'000s)};
    DateTimeExt _time{_clock};
    std::shared_ptr<const RaceEventSettings> _settings = std::make_shared<RaceEventSettings>();
    Engine::MemoryKeyValueStore _store;
    std::unique_ptr<RaceEventStorer> _race;
};

TEST_F(RaceEventStorerTest, Stage1StartsWithThePlayerLastAndTheSimulatedParticipantsAhead) {
    StartStage1();
    EXPECT_TRUE(_race->IsActive());
    EXPECT_FALSE(_race->IsFinished());
    EXPECT_EQ(_race->TournamentStartTime(), Now());
    ASSERT_EQ(_race->Participants().size(), 4u);
    // Indexed by id. The starting scores are 0, 30, 60 and 90, so the highest id leads and the
    // player, id 0, is last.
    const int32_t expectedPlace[] = {4, 3, 2, 1};
    for (int32_t id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        const RaceEventParticipant& p = ById(id);
        EXPECT_EQ(p.MaxScore, 2900);  // (35 - 7) x 100 + 100: every level of the stage
        EXPECT_EQ(p.Score(), 30 * id);
        EXPECT_EQ(p.Place, expectedPlace[id]);
        EXPECT_EQ(p.LastFinishLevel(), 7);
        EXPECT_EQ(p.MaxLevel(), 35);
        EXPECT_EQ(p.LastLevelFinishTime, Now());
    }
    // The list is kept in place order.
    EXPECT_EQ(_race->Participants().front().Id, 3);
    EXPECT_EQ(_race->Participants().back().Id, 0);
}

TEST_F(RaceEventStorerTest, ParticipantClampsScoreAndLevel) {
    // The arguments are id, highest score, last finished level, highest level and finish time.
    // Level 80 is cut to the highest level, 35.
    RaceEventParticipant p(2, 500, 80, 35, 12.5);
    EXPECT_EQ(p.LastFinishLevel(), 35);
    EXPECT_EQ(p.LastLevelFinishTime, 12.5);
    EXPECT_EQ(p.Place, 0);
    p.SetScore(200);
    // The old score is kept as the previous one and the new score is cut to the ceiling: 900
    // becomes 500, with 200 remembered.
    p.SetScore(900);
    EXPECT_EQ(p.Score(), 500);
    EXPECT_EQ(p.PreviousScore, 200);
    p.SetScore(-5);
    EXPECT_EQ(p.Score(), 0);
    p.SetLastFinishLevel(-1);
    EXPECT_EQ(p.LastFinishLevel(), 0);
    // A damaged ceiling never lets a negative score through.
    RaceEventParticipant broken(1, -100, 3, -2, 0);
    // With a ceiling of -100 the two limits contradict each other, and the lower limit of 0 must
    // win. The same goes for the level, where the ceiling is -2.
    broken.SetScore(50);
    EXPECT_EQ(broken.Score(), 0);
    EXPECT_EQ(broken.LastFinishLevel(), 0);
}

TEST_F(RaceEventStorerTest, FirstRaceLevelPutsThePlayerFirstAndMovesNobodyElse) {
    StartStage1();
    _clock.Advance(40s);
    _race->LevelFinish(6);  // level number 7, the race's first
    const RaceEventParticipant& player = ById(0);
    EXPECT_EQ(player.Score(), 100);
    EXPECT_EQ(player.PreviousScore, 0);
    EXPECT_EQ(player.Place, 1);
    // LevelFinish takes a zero-based index and stores it as given, so the value goes from the
    // start level 7 to 6.
    EXPECT_EQ(player.LastFinishLevel(), 6);
    EXPECT_EQ(player.LastLevelFinishTime, Now());
    // Neither reason to move applies: 40 s is less than the shortest interval of 300 s, and the
    // player is not far enough ahead for anyone to catch up.
    for (int32_t id = 1; id < 4; ++id) EXPECT_EQ(ById(id).Score(), 30 * id) << id;
    EXPECT_EQ(_race->LastFinishedLevel(), 6);

    // The same index again credits nothing.
    _race->LevelFinish(6);
    // A level counts only if its index is above the last finished one, so replaying a level or
    // reporting it twice earns nothing.
    EXPECT_EQ(ById(0).Score(), 100);
}

TEST_F(RaceEventStorerTest, SimulatedParticipantsGainOneLevelPerIntervalAtMostFive) {
    struct Case {
        seconds elapsed;
        int32_t levels[3];  // gained by ids 1, 2, 3 (intervals 300, 1500, 2600 s)
    };
    // Whole intervals are counted and then capped at 5. After 1000 s id 1 has 1000 / 300 = 3 and
    // the others none. After 10000 s the counts are 33, 6 and 3, which become 5, 5 and 3.
    const Case cases[] = {
        {1000s, {3, 0, 0}},
        {10000s, {5, 5, 3}},
        {299s, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed.count());
        // Each case starts the race again, which puts scores, levels and finish times back to
        // their starting values.
        StartStage1();
        const double start = Now();
        _clock.Advance(c.elapsed);
        _race->UpdateFakeData();
        for (int32_t id = 1; id < 4; ++id) {
            SCOPED_TRACE(id);
            const RaceEventParticipant& p = ById(id);
            const int32_t gained = c.levels[id - 1];
            EXPECT_EQ(p.LastFinishLevel(), 7 + gained);
            EXPECT_EQ(p.Score(), 30 * id + 100 * gained);
            // The finish time moves only with a gain. Were it moved on each update, frequent
            // updates would keep resetting the wait and nobody would ever complete an interval.
            EXPECT_EQ(p.LastLevelFinishTime, gained > 0 ? Now() : start);
        }
        EXPECT_EQ(ById(0).Score(), 0);
    }
}

TEST_F(RaceEventStorerTest, TimeBelowAnIntervalWaitsAndTheRestIsDroppedOnceCredited) {
    StartStage1();
    _clock.Advance(200s);
    _race->UpdateFakeData();
    EXPECT_EQ(ById(1).LastFinishLevel(), 7);
    _clock.Advance(200s);  // 400 s since its last progress: one interval
    _race->UpdateFakeData();
    EXPECT_EQ(ById(1).LastFinishLevel(), 8);
    _clock.Advance(250s);  // the 100 s over the interval were dropped: 250 s is not enough
    _race->UpdateFakeData();
    EXPECT_EQ(ById(1).LastFinishLevel(), 8);

    // A clock set back credits nothing.
    _clock.Advance(-5h);
    // Id 1 is now at 250 - 18000 = -17750 s since its last progress. Negative time must count as
    // no interval, or it would take levels away.
    _race->UpdateFakeData();
    EXPECT_EQ(ById(1).LastFinishLevel(), 8);
}

TEST_F(RaceEventStorerTest, ParticipantTooFarBehindCatchesUpAtOnce) {
    StartStage1();
    // No time passes in this test, so a participant can move only by catching up. After index 9
    // the player leads level 7 by 2.
    for (int32_t index = 7; index <= 9; ++index) _race->LevelFinish(index);
    EXPECT_EQ(ById(1).LastFinishLevel(), 7);  // a lead of 2 levels is allowed
    _race->LevelFinish(10);                   // now 3 ahead of everybody
    EXPECT_EQ(ById(1).LastFinishLevel(), 10);
    // Catching up pays for the levels jumped over: from 7 to 10 is 3 x 100, on top of the starting
    // 30.
    EXPECT_EQ(ById(1).Score(), 30 + 300);
    EXPECT_EQ(ById(1).LastLevelFinishTime, Now());
    EXPECT_EQ(ById(2).LastFinishLevel(), 7);  // its allowed lead is 3
    EXPECT_EQ(ById(2).Score(), 60);
    EXPECT_EQ(ById(3).Score(), 90);
    // Four levels, 7 to 10, at 100 each.
    EXPECT_EQ(ById(0).Score(), 400);
    EXPECT_EQ(ById(0).Place, 1);
    EXPECT_EQ(ById(1).Place, 2);
}

TEST_F(RaceEventStorerTest, LastLevelEndsTheRaceEvenWithoutCredit) {
    StartStage1();
    _race->LevelFinish(33);
    EXPECT_FALSE(_race->IsFinished());
    _race->LevelFinish(34);  // level number 35, the last
    EXPECT_TRUE(_race->IsFinished());
    EXPECT_FALSE(_race->IsActive());
    // A start time of 0 stands for no running race; Load relies on this too.
    EXPECT_EQ(_race->TournamentStartTime(), 0);
    EXPECT_EQ(_race->Stage(), 2);

    // A level credited before this race (the main line ran ahead) still ends it at its last level.
    RaceEventStorer race(_settings, _time);
    race.LevelFinish(40);
    EXPECT_EQ(race.Stage(), 1);  // no race ran: nothing ends
    race.StartRaceEvent(7, 35);
    race.LevelFinish(34);
    // Index 40 became the last finished level before the race, so 34 is too low to earn points.
    // The check for the last level must therefore not depend on the credit, or this race could not
    // be ended by playing.
    EXPECT_EQ(race.Participants().back().Score(), 0);  // the player, still last, credited nothing
    EXPECT_TRUE(race.IsFinished());
    EXPECT_EQ(race.Stage(), 2);
}

TEST_F(RaceEventStorerTest, ResetAndTournamentTimeLeaveTheRaceStanding) {
    StartStage1();
    _race->Join();
    _clock.Advance(2h);
    // Two hours would be worth 5, 4 and 2 levels to ids 1, 2 and 3. Moving their finish times to
    // now drops that waiting time, and the update that follows finds nothing to credit.
    _race->SetLastLevelFinishTimeValueToCurrentTime();
    _race->UpdateFakeData();
    for (int32_t id = 1; id < 4; ++id) EXPECT_EQ(ById(id).LastFinishLevel(), 7) << id;

    _race->FinishRaceEvent();
    // Finishing keeps the joined flag, because the result popup is shown only to a player who took
    // part. Reset clears it afterwards.
    EXPECT_TRUE(_race->PlayedJoined());
    _race->Reset();
    EXPECT_FALSE(_race->IsFinished());
    EXPECT_FALSE(_race->PlayedJoined());
    EXPECT_EQ(_race->TournamentStartTime(), 0);
    // The stage went up when the race finished. Reset must neither raise it again nor set it back.
    EXPECT_EQ(_race->Stage(), 2);
}

TEST_F(RaceEventStorerTest, RestartAfterTheRaceRanOutFinishesItAtLoad) {
    StartStage1();
    _race->Join();
    _clock.Advance(7h);
    _race->LevelFinish(7);  // participant 3's clock restarts 1 h before the end
    // Seven hours hold more than five 2600 s intervals, so id 3 got the capped gain and its
    // waiting time began anew. Reading the level here keeps the check below free of that number.
    const int32_t levelOf3 = ById(3).LastFinishLevel();

    // The race lasts 8 h, so it ran out one hour into this break and Load has to finish it.
    Restart(2h);  // 9 h after the start
    EXPECT_TRUE(_race->IsFinished());
    EXPECT_FALSE(_race->IsActive());
    EXPECT_EQ(_race->TournamentStartTime(), 0);
    EXPECT_EQ(_race->Stage(), 2);
    EXPECT_TRUE(_race->PlayedJoined());
    // Only the hour up to the end counts: one 2600 s interval, not two.
    EXPECT_EQ(ById(3).LastFinishLevel(), levelOf3 + 1);
    EXPECT_EQ(RaceEventRules::CheckOnMainMenu(*_race, 8), RaceEventPopup::Result);

    // The finished race's standings stay as they ended.
    const std::string ended = _race->ToStoredText();
    // Load must not move the participants of a finished race, however long the game was closed, or
    // the result shown could change between two starts.
    Restart(3h);
    EXPECT_EQ(_race->ToStoredText(), ended);
}

TEST_F(RaceEventStorerTest, RestartWithoutARunningRaceKeepsTheStage) {
    // With no race the start time is 0. Load must not take that for a race that ran out long ago,
    // or each start of the game would raise the stage.
    Restart(10h);
    EXPECT_EQ(_race->Stage(), 1);
    EXPECT_FALSE(_race->IsFinished());
    StartStage1();
    _race->LevelFinish(34);
    Restart(10h);
    EXPECT_EQ(_race->Stage(), 2);

    // A race still running moves the simulated participants on and keeps going.
    _race->StartRaceEvent(37, 62);
    // Within the 8 h limit the time away counts like time in the game: 1000 / 300 = 3 levels for
    // id 1, from 37 to 40.
    Restart(1000s);
    EXPECT_TRUE(_race->IsActive());
    EXPECT_EQ(_race->Stage(), 2);
    EXPECT_EQ(ById(1).LastFinishLevel(), 37 + 3);
}

TEST_F(RaceEventStorerTest, TimeLeftPrintsHoursMinutesAndWholeSeconds) {
    struct Case {
        double seconds;
        const char* printed;
    };
    // Fractions of a second are cut off, not rounded, so 58.4 prints as 58 and 0.9 as 00. Negative
    // times print as zero, and hours go past 24 instead of turning into days.
    const Case cases[] = {
        {7 * 3600 + 59 * 60 + 58.4, "07:59:58"},
        {3 * 3600 + 2 * 60 + 5.7, "03:02:05"},
        {0.9, "00:00:00"},
        {-30, "00:00:00"},  // run out, waiting for the next start to finish it
        {30 * 3600, "30:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaceEventStorer::FormatTimeLeft(duration<double>(c.seconds)), c.printed) << c.seconds;

    StartStage1();
    _clock.Advance(1600ms);
    // The tolerance is needed because the time left comes from timestamps near 1.7 billion held as
    // doubles, where 1.6 s has no exact form.
    EXPECT_NEAR(_race->GetTimeLeftUntilEnd().count(), 28800 - 1.6, 1e-3);
    EXPECT_EQ(_race->GetPrintTimeLeftUntilEnd(), "07:59:58");
}

TEST_F(RaceEventStorerTest, StoredFormListsTheFieldsInOrderAndRoundTrips) {
    EXPECT_STREQ(_race->Key(), "raceEventStorer");
    // The last finished level starts at -1 and not 0, so that index 0 still counts as a new level.
    EXPECT_EQ(_race->ToStoredText(),
              R"({"_startTime":0.0,"_isFinished":false,"_participants":[],"_isPlayerJoined":false,)"
              R"("_lastFinishedLevel":-1,"_stage":1,"_startLevel":0,"_endLevel":0})");

    StartStage1();
    _race->Join();
    _race->LevelFinish(6);
    const std::string text = _race->ToStoredText();
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // text. The player comes first in the list because its 100 points put it at place 1.
    EXPECT_EQ(text.rfind(R"({"_startTime":1699971200.0,"_isFinished":false,"_participants":[{"Id":0,)"
                         R"("LastLevelFinishTime":1699971200.0,"Place":1,"MaxScore":2900,"PreviousScore":0,)"
                         R"("_score":100,)",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(R"("_lastLevelFinishLevel":6,"_maxLevel":35},{"Id":3,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(],"_isPlayerJoined":true,"_lastFinishedLevel":6,"_stage":1,"_startLevel":7,)"
                        R"("_endLevel":35})"),
              std::string::npos)
        << text;

    // No time passes, so Load has nothing to settle and the text must come back character for
    // character.
    Restart(0s);
    EXPECT_EQ(_race->ToStoredText(), text);
    EXPECT_EQ(&_race->Settings(), _settings.get());
}

TEST_F(RaceEventStorerTest, UnreadableRecordGivesAFreshOneAndKeepsTheText) {
    // The participants are an object where a list belongs. The record is then dropped as a whole:
    // the readable stage 2 is not kept, and the fresh one starts at stage 1.
    const std::string broken = R"({"_stage":2,"_participants":{"Id":0}})";
    _store.WriteText(RaceEventStorer::StoreKey, broken);
    Engine::CaptureLog log;
    _race = RaceEventStorer::Load(_store, _settings, _time);
    EXPECT_EQ(_race->Stage(), 1);
    // The text is set aside under a second key, so saving the fresh record under the usual key
    // does not destroy it.
    EXPECT_EQ(_store.ReadText("raceEventStorer.unreadable", ""), broken);
    ASSERT_FALSE(log.Records().empty());
    EXPECT_NE(log.Records().back().Message.find("/_participants"), std::string::npos);

    EXPECT_THROW(RaceEventStorer(nullptr, _time), std::invalid_argument);
}

TEST(RaceEventSettings, BadgeIconByPlace) {
    RaceEventSettings settings;
    // Two icons cover places 1 and 2. Places count from 1, so place 1 reads index 0, while place 0
    // and places past the list give no icon instead of reading outside it.
    settings.BadgeIcons = {"gold", "silver"};
    EXPECT_EQ(settings.GetBadgeIconByPlace(1), "gold");
    EXPECT_EQ(settings.GetBadgeIconByPlace(2), "silver");
    EXPECT_EQ(settings.GetBadgeIconByPlace(3), std::nullopt);
    EXPECT_EQ(settings.GetBadgeIconByPlace(0), std::nullopt);
}

}  // namespace
