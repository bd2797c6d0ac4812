// A readable record with one value the game cannot use loads with that value mended to the nearest
// sound one, a warning naming the field, and every other value kept: for each of the five records.
#include "game/flow/storage/RecordRepair.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/flow/storage/DataStorer.h"

namespace {

using namespace std::chrono_literals;
using namespace Halvex::Core;
using Json = nlohmann::ordered_json;

// The clock below as the game's timestamps count (from 08:00 UTC).
constexpr double kNow = 1'700'000'000.0 - 8 * 3600;

// The five records over one store, with settings and a clock standing at kNow.
struct Records {
    // The settings built here fix the limits that the table below relies on: ids 0 to 2 for skins
    // and backgrounds, two opponents and three levels. Changing these counts changes the mended
    // values expected there.
    Records() {
        // Marks the one-time vibration reset as done, so that it plays no part in loading the main
        // record.
        plain.WriteInt(DataStorer::VibrationResetKey, 1);
        for (int id : {0, 1, 2}) {
            ShopElement skin;
            skin.Id = id;
            shop->Skins.push_back(skin);
            ShopElement background;
            background.Id = id;
            background.Type = ShopElementType::Background;
            shop->Backgrounds.push_back(background);
        }
        // Two opponents make 1 the last valid index, so a stored _currentOpponentIndex of 7 is
        // mended to 1.
        for (int id : {1, 2}) duel->Opponents.emplace_back(id, "opponent", "SE", 100 * id, 0, false);
        duel->Player = DuelParticipant(0, "you", "", 0, 0, true);
        // With three levels, a stored _lastFinishedLevel of 12 is mended to 3, which is the number
        // of levels and not the last index.
        tournament->Database = std::make_shared<LevelDatabase>(
            LevelDatabase::LevelList{std::make_shared<LevelSettings>(), std::make_shared<LevelSettings>(),
                                     std::make_shared<LevelSettings>()});
    }

    // The stored text of `key` after loading it from `text` (the record as it would be saved).
    Json LoadAndSave(const std::string& key, const Json& text) {
        // Exactly one branch below should match the key. With an unknown key the saved text stays
        // empty and the parse at the end throws, so a mistyped key cannot pass unnoticed.
        store.WriteText(key, text.dump());
        std::string saved;
        if (key == DataStorer::StoreKey) saved = DataStorer::Load(store, plain)->ToStoredText();
        if (key == ShopStorer::StoreKey) saved = ShopStorer::Load(store, shop)->ToStoredText();
        if (key == DuelStorer::StoreKey) saved = DuelStorer::Load(store, duel)->ToStoredText();
        if (key == RaceEventStorer::StoreKey)
            saved = RaceEventStorer::Load(store, race, time)->ToStoredText();
        if (key == TournamentEventStorer::StoreKey)
            saved = TournamentEventStorer::Load(store, tournament, time)->ToStoredText();
        return Json::parse(saved);
    }

    // A sound stored text of each record, with values away from the fresh ones.
    Json Sound(const std::string& key) {
        // Each record is built through its own class, so the text has the members and layout the
        // game itself writes. Any key that matches none of the branches falls through to the
        // tournament record at the end.
        if (key == DataStorer::StoreKey) {
            DataStorer data;
            data.SetCurrentBasicLevel(41);
            data.SetCurrentBonusLevel(3);
            data.SetMoney(1234);
            data.SetNoAdsDisplayedCount(2);
            return Json::parse(data.ToStoredText());
        }
        if (key == ShopStorer::StoreKey) {
            ShopStorer s(shop);
            // The skin is bought before it is selected, so the selection in the record agrees with
            // the list of bought skins.
            s.BuySkin(2);
            s.SetCurrentSkinId(2);
            s.SetNumberOfIndicatorImpressions(3);
            return Json::parse(s.ToStoredText());
        }
        if (key == DuelStorer::StoreKey) {
            DuelStorer d(duel);
            d.Initialize("SE");
            d.SetCurrentOpponentIndex(1);
            d.SetCurrentLevel(4);
            d.SetMatches(6);
            d.SetPlayerScore(150);
            return Json::parse(d.ToStoredText());
        }
        if (key == RaceEventStorer::StoreKey) {
            RaceEventStorer r(race, time);
            // These two numbers come back in the table: a stored _endLevel of 2 is raised to 7,
            // and a participant's finish level of 500 is lowered to 35.
            r.StartRaceEvent(7, 35);
            r.Join();
            r.LevelFinish(7);
            return Json::parse(r.ToStoredText());
        }
        TournamentEventStorer t(tournament, time);
        t.StartEvent();
        t.SetLastFinishedLevel(2);
        t.SetCurrentTime(95);
        return Json::parse(t.ToStoredText());
    }

    // The clock stands still, so two loads in one test see the same time and their texts can be
    // compared exactly. Its instant matches kNow, which is 1,700,000,000 less eight hours of 3,600
    // seconds, or 1,699,971,200. It is declared before the DateTimeExt that is built from it,
    // because members are initialised in that order.
    Halvex::Tools::ManualClock clock{std::chrono::system_clock::time_point(1'700'000'000s)};
    Halvex::Tools::DateTimeExt time{clock};
    std::shared_ptr<ShopSettings> shop = std::make_shared<ShopSettings>();
    std::shared_ptr<DuelSettings> duel = std::make_shared<DuelSettings>();
    std::shared_ptr<const RaceEventSettings> race = std::make_shared<RaceEventSettings>();
    std::shared_ptr<TournamentEventSettings> tournament = std::make_shared<TournamentEventSettings>();
    Engine::MemoryKeyValueStore store;
    Engine::MemoryKeyValueStore plain;
};

// One case: a sound record in which a single member is replaced by a bad value. Key must equal the
// StoreKey of one of the five records, since Records picks the class by it.
struct BadValue {
    const char* Key;
    const char* Pointer;  // the member, as a JSON pointer into the stored text
    Json Stored;          // the bad value
    Json Mended;          // what the game uses instead
    const char* Warning;  // part of the warning
};

// GoogleTest uses this to print the parameter of a failed case, for example dataStorer/_money =
// -300. The pointer brings its own leading slash, so no separator is added.
std::ostream& operator<<(std::ostream& out, const BadValue& c) {
    return out << c.Key << c.Pointer << " = " << c.Stored.dump();
}

class RecordRepairTable : public ::testing::TestWithParam<BadValue> {};

TEST_P(RecordRepairTable, MendsTheValueAndKeepsTheRest) {
    const BadValue& c = GetParam();
    Records records;
    const Json sound = records.Sound(c.Key);
    const Json::json_pointer at(c.Pointer);
    // Assigning through a JSON pointer creates a missing member, so without this check a case with
    // a misspelt or renamed field would add a member instead of spoiling one.
    ASSERT_TRUE(sound.contains(at)) << "the case names no member of the record";

    Json bad = sound;
    bad[at] = c.Stored;
    Json mended = sound;
    mended[at] = c.Mended;

    Engine::CaptureLog log;
    const Json loaded = records.LoadAndSave(c.Key, bad);
    EXPECT_EQ(loaded[at], c.Mended);
    EXPECT_TRUE(log.Contains(c.Warning, Engine::LogLevel::Warning)) << "no warning with: " << c.Warning;
    // The mended value alone does not prove that the record was kept: _money of -300 is mended to
    // 0, which is also what a fresh record holds.
    EXPECT_FALSE(log.Contains("fresh record")) << "the record was thrown away";

    // Everything else is as a sound record with the mended value loads.
    log.Clear();
    // Both texts have gone through the same load and save, so anything that loading does to a
    // sound record appears on both sides and cancels out. What is left to differ is damage to the
    // other members.
    EXPECT_EQ(loaded.dump(), records.LoadAndSave(c.Key, mended).dump());
    // Relies on the log having been cleared before the second load, since the first one did warn.
    // It shows that the mended value is itself accepted, so a record is not mended again at each
    // start.
    EXPECT_FALSE(log.Contains("the stored")) << "a sound record was mended";
}

// One day of 86,400 seconds after the standing clock. A time stamp this far ahead is expected to
// be pulled back to kNow.
constexpr double kFuture = kNow + 86400.0;

// Numbers go to the nearer end of their range: a stage of 9 becomes 3 and a stage of 0 becomes 1.
// The base level stops at 2147483646, one below the largest 32-bit value, which leaves room to add
// one without overflow. A selected id that the shop does not have falls back to 0, and a bought
// list without element 0 gets it back, so [2] becomes [0, 2]. A start time in the future, even
// 1e300, becomes the current time.
INSTANTIATE_TEST_SUITE_P(
    FiveRecords, RecordRepairTable,
    ::testing::Values(
        BadValue{"dataStorer", "/_currentBaseLevel", -5, 0, "_currentBaseLevel was -5"},
        BadValue{"dataStorer", "/_currentBaseLevel", 2147483647, 2147483646, "_currentBaseLevel"},
        BadValue{"dataStorer", "/_currentBonusLevel", -1, 0, "_currentBonusLevel"},
        BadValue{"dataStorer", "/_money", -300, 0, "_money was -300"},
        BadValue{"dataStorer", "/_noAdsDisplayedCount", -2, 0, "_noAdsDisplayedCount"},
        BadValue{"dataStorer", "/_hintsUsed", -3, 0, "_hintsUsed"},
        BadValue{"shopStorerPlayerPrefs", "/_currentSkinId", 9, 0, "the selected skin 9"},
        BadValue{"shopStorerPlayerPrefs", "/_currentBackgroundId", -1, 0, "the selected background -1"},
        BadValue{"shopStorerPlayerPrefs", "/_numberOfIndicatorImpressions", 17, 5,
                 "_numberOfIndicatorImpressions"},
        BadValue{"shopStorerPlayerPrefs", "/_numberOfIndicatorImpressions", -1, 0,
                 "_numberOfIndicatorImpressions"},
        BadValue{"shopStorerPlayerPrefs", "/BoughtSkins", Json::array({2}), Json::array({0, 2}),
                 "BoughtSkins"},
        BadValue{"shopStorerPlayerPrefs", "/BoughtBackgrounds", Json::array(), Json::array({0}),
                 "BoughtBackgrounds"},
        BadValue{"duelStorer", "/_currentOpponentIndex", 7, 1, "_currentOpponentIndex was 7"},
        BadValue{"duelStorer", "/_currentOpponentIndex", -3, 0, "_currentOpponentIndex"},
        BadValue{"duelStorer", "/_currentLevel", -4, 0, "_currentLevel"},
        BadValue{"duelStorer", "/_matches", -1, 0, "_matches"},
        BadValue{"duelStorer", "/_levelAtWhichPopupIsShown", -8, 0, "_levelAtWhichPopupIsShown"},
        BadValue{"duelStorer", "/_player/_score", -50, 0, "_player/_score"},
        BadValue{"duelStorer", "/_player/_isPlayer", false, true, "marked"},
        BadValue{"duelStorer", "/_opponents/0/_score", -10, 0, "_opponents/0/_score"},
        BadValue{"raceEventStorer", "/_startTime", kFuture, kNow, "_startTime"},
        BadValue{"raceEventStorer", "/_startTime", -1.0, 0.0, "_startTime"},
        BadValue{"raceEventStorer", "/_stage", 9, 3, "_stage was 9"},
        BadValue{"raceEventStorer", "/_stage", 0, 1, "_stage"},
        BadValue{"raceEventStorer", "/_lastFinishedLevel", -7, -1, "_lastFinishedLevel"},
        BadValue{"raceEventStorer", "/_endLevel", 2, 7, "_endLevel"},
        BadValue{"raceEventStorer", "/_participants/0/_score", 99999, 2900, "_participants/0/_score"},
        BadValue{"raceEventStorer", "/_participants/0/PreviousScore", -5, 0, "PreviousScore"},
        BadValue{"raceEventStorer", "/_participants/2/LastLevelFinishTime", kFuture, kNow,
                 "LastLevelFinishTime"},
        BadValue{"raceEventStorer", "/_participants/1/_lastLevelFinishLevel", 500, 35,
                 "_lastLevelFinishLevel"},
        BadValue{"tournamentEventStorer", "/_lastFinishedLevel", 12, 3, "_lastFinishedLevel was 12"},
        BadValue{"tournamentEventStorer", "/_lastFinishedLevel", -1, 0, "_lastFinishedLevel"},
        BadValue{"tournamentEventStorer", "/_place", 7, 3, "_place"},
        BadValue{"tournamentEventStorer", "/_currentTime", -20.0, 0.0, "_currentTime"},
        BadValue{"tournamentEventStorer", "/_startTime", 1e300, kNow, "_startTime"}));

// The sound record has opponent index 1 and a player score of 150. After its list is emptied, Load
// takes the two opponents from the settings, so index 1 points at someone again, and the score
// shows that the player's own progress was not replaced along with the list.
TEST(DuelStorerRepair, ATableThatLostItsOpponentsTakesThemFromTheSettingsAndKeepsThePlayer) {
    Records records;
    Json bad = records.Sound(DuelStorer::StoreKey);
    bad["_opponents"] = Json::array();
    records.store.WriteText(DuelStorer::StoreKey, bad.dump());
    Engine::CaptureLog log;
    auto duel = DuelStorer::Load(records.store, records.duel);
    EXPECT_EQ(duel->Opponents().size(), 2u);
    EXPECT_EQ(duel->PlayerScore(), 150);
    ASSERT_NE(duel->GetCurrentOpponent(), nullptr);
    EXPECT_TRUE(log.Contains("no opponents", Engine::LogLevel::Warning));
}

// Comparisons with NaN are false, so a plain range check would let it through. Infinity also goes
// to the low end, not to the nearer one: with a range of 0 to 10 it becomes 0, not 10.
TEST(RecordRepair, ANumberThatIsNotFiniteBecomesTheLowEnd) {
    Engine::CaptureLog log;
    RecordRepair repair("Test");
    double nan = std::nan(""), inf = HUGE_VAL, fine = 5;
    // Clamp changes the variable in place and returns whether it had to.
    EXPECT_TRUE(repair.Clamp("a", nan, 0.0, 10.0));
    EXPECT_TRUE(repair.Clamp("b", inf, 0.0, 10.0));
    EXPECT_FALSE(repair.Clamp("c", fine, 0.0, 10.0));
    EXPECT_EQ(nan, 0.0);
    EXPECT_EQ(inf, 0.0);
    // Only mended values are counted, so the sound 5 adds nothing.
    EXPECT_EQ(repair.Count(), 2);
    // The warning joins the name given to the constructor, the field and the old value. Its words
    // "the stored" are what the table test searches for to prove that nothing was mended.
    EXPECT_TRUE(log.Contains("Test: the stored a was nan", Engine::LogLevel::Warning));
}

}  // namespace
