/*
 * Checks how the player's main record turns into text and back: its starting values, a full round
 * trip, older, empty and damaged text, and the announcement of money. Load reads the record's text
 * from one store and keeps the marker of a one-time vibration reset in another. Several tests put
 * raw text into the first store, call Load and compare ToStoredText, which covers all fields in
 * one comparison. A stored record loaded while the marker is unset comes back with vibrations off,
 * so a test that needs them kept has to set the marker first.
 */
#include "game/flow/storage/DataStorer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace {

using Engine::CaptureLog;
using Engine::LogLevel;
using Halvex::Core::DataStorer;

// Compared as an exact string, so the order of the members and the absence of spaces matter. A new
// or moved field in the record needs the same change here. The numbers start at 0 except
// _noAdsDisplayedCount, which starts at 1.
constexpr const char* kFreshText =
    R"({"_currentBaseLevel":0,"_currentBonusLevel":0,"_isShowBonusLevelSuggestion":false,)"
    R"("_isShowBasicTutorial":true,"_isShowTowerTutorial":true,"_isShowChestTutorial":true,)"
    R"("_isShowGangTutorial":true,"_isVibrationsOn":false,"_isSoundOn":true,"_isMusicOn":true,"_money":0,)"
    R"("_currentGangSize":0,"_noAdsDisplayedCount":1,"_hintsUsed":0})";

// The two stores last for the whole test, so repeated calls of Load act like successive starts of
// the game on one installation.
class DataStorerTest : public ::testing::Test {
protected:
    std::unique_ptr<DataStorer> Load() { return DataStorer::Load(_records, _plain); }

    Engine::MemoryKeyValueStore _records;
    Engine::MemoryKeyValueStore _plain;
};

TEST_F(DataStorerTest, FirstStartHasTheStartingValues) {
    auto data = Load();
    EXPECT_EQ(data->CurrentBasicLevel(), 0);
    EXPECT_EQ(data->CurrentBonusLevel(), 0);
    EXPECT_FALSE(data->IsShowBonusLevelSuggestion());
    EXPECT_TRUE(data->IsShowBasicTutorial());
    EXPECT_TRUE(data->IsShowTowerTutorial());
    EXPECT_TRUE(data->IsShowChestTutorial());
    EXPECT_TRUE(data->IsShowGangTutorial());
    EXPECT_FALSE(data->IsVibrationsOn());
    EXPECT_TRUE(data->IsSoundOn());
    EXPECT_TRUE(data->IsMusicOn());
    EXPECT_EQ(data->Money(), 0);
    EXPECT_EQ(data->CurrentGangSize(), 0);
    EXPECT_EQ(data->NoAdsDisplayedCount(), 1);
    EXPECT_EQ(data->ToStoredText(), kFreshText);
    EXPECT_STREQ(data->Key(), "dataStorer");
}

TEST_F(DataStorerTest, EveryFieldSurvivesASaveAndALoad) {
    // Without the marker, Load would switch vibrations off, and the loaded text would differ from
    // the saved one in _isVibrationsOn.
    _plain.WriteInt(DataStorer::VibrationResetKey, 1);  // the reset has run before
    DataStorer data;
    // Every value set here differs from its starting value, so a field that is lost on the way
    // shows up as a difference.
    data.SetCurrentBasicLevel(41);
    data.SetCurrentBonusLevel(6);
    data.SetIsShowBonusLevelSuggestion(true);
    data.SetIsShowBasicTutorial(false);
    data.SetIsShowTowerTutorial(false);
    data.SetIsShowChestTutorial(false);
    data.SetIsShowGangTutorial(false);
    data.SetIsVibrationsOn(true);
    data.SetIsSoundOn(false);
    data.SetIsMusicOn(false);
    data.SetMoney(1234);
    data.SetCurrentGangSize(3);
    data.SetNoAdsDisplayedCount(4);
    data.SetHintsUsed(5);
    const std::string text = data.ToStoredText();
    EXPECT_EQ(text,
              R"({"_currentBaseLevel":41,"_currentBonusLevel":6,"_isShowBonusLevelSuggestion":true,)"
              R"("_isShowBasicTutorial":false,"_isShowTowerTutorial":false,"_isShowChestTutorial":false,)"
              R"("_isShowGangTutorial":false,"_isVibrationsOn":true,"_isSoundOn":false,"_isMusicOn":false,)"
              R"("_money":1234,"_currentGangSize":3,"_noAdsDisplayedCount":4,"_hintsUsed":5})");

    // The test stores the text itself, because the DataStorer above was made without a store.
    _records.WriteText(DataStorer::StoreKey, text);
    auto loaded = Load();
    EXPECT_EQ(loaded->ToStoredText(), text);
    EXPECT_EQ(loaded->CurrentBasicLevel(), 41);
    EXPECT_TRUE(loaded->IsVibrationsOn());
    EXPECT_EQ(loaded->Money(), 1234);
}

TEST_F(DataStorerTest, ARecordFromBeforeHintsLoadsWithNoneUsed) {
    _records.WriteText(
        DataStorer::StoreKey,
        R"({"_currentBaseLevel":12,"_money":90,"_currentGangSize":0,"_noAdsDisplayedCount":2})");
    auto loaded = Load();
    EXPECT_EQ(loaded->HintsUsed(), 0);
    EXPECT_EQ(loaded->CurrentBasicLevel(), 12);
    EXPECT_EQ(loaded->Money(), 90);
    // The starting value is 1, so 2 shows that the field was read from the text.
    EXPECT_EQ(loaded->NoAdsDisplayedCount(), 2);
}

TEST_F(DataStorerTest, NullOrEmptyStoredTextIsAFirstStart) {
    for (const char* text : {"null", ""}) {
        SCOPED_TRACE(std::string("stored: \"") + text + "\"");
        _records.WriteText(DataStorer::StoreKey, text);
        CaptureLog log;
        EXPECT_EQ(Load()->ToStoredText(), kFreshText);
        // No log line at any level is expected here, in contrast to text that fails to parse,
        // which brings a warning.
        EXPECT_TRUE(log.Records().empty());
        // The reset stays due for the first real record.
        EXPECT_FALSE(_plain.HasKey(DataStorer::VibrationResetKey));
    }
}

TEST_F(DataStorerTest, VibrationsAreResetOnceForTheFirstStoredRecordOfTheInstallation) {
    const std::string vibrating = R"({"_money":50,"_isVibrationsOn":true})";
    _records.WriteText(DataStorer::StoreKey, vibrating);

    auto first = Load();
    EXPECT_FALSE(first->IsVibrationsOn());
    EXPECT_EQ(first->Money(), 50);
    EXPECT_EQ(_plain.ReadInt(DataStorer::VibrationResetKey, 0), 1);

    // The player turns vibrations back on; from now on the stored value holds.
    for (int load = 0; load < 2; ++load) {
        // Nothing has written the record since the first load, and its text still says true.
        // Vibrations can only be on here if that load reset the returned object and the marker but
        // left the stored text alone. The second round shows that the marker keeps holding.
        auto later = Load();
        EXPECT_TRUE(later->IsVibrationsOn());
    }
}

// The marker counts by its value, not by its presence: a stored 0 is treated like a missing one
// and becomes 1 after the reset.
TEST_F(DataStorerTest, AZeroMarkerCountsAsNotYetReset) {
    _plain.WriteInt(DataStorer::VibrationResetKey, 0);
    _records.WriteText(DataStorer::StoreKey, R"({"_isVibrationsOn":true})");
    EXPECT_FALSE(Load()->IsVibrationsOn());
    EXPECT_EQ(_plain.ReadInt(DataStorer::VibrationResetKey, 0), 1);
}

// With nothing stored there is nothing to reset, so the marker waits for the first start that
// finds a record.
TEST_F(DataStorerTest, AFreshRecordLeavesTheVibrationMarkerUnset) {
    Load();
    EXPECT_FALSE(_plain.HasKey(DataStorer::VibrationResetKey));
}

TEST_F(DataStorerTest, UnparsableTextGivesAFreshRecordKeepsTheTextAndLeavesTheMarker) {
    // The text breaks off where the value of _money should follow, so it cannot be parsed,
    // although the level before it is readable.
    const std::string damaged = R"({"_currentBaseLevel":87,"_money":)";
    _records.WriteText(DataStorer::StoreKey, damaged);
    CaptureLog log;
    auto data = Load();
    EXPECT_EQ(data->ToStoredText(), kFreshText);
    EXPECT_TRUE(log.Contains("parse error", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("dataStorer", LogLevel::Warning));
    // The damaged text is kept under the record's key with ".unreadable" added, so saving the
    // fresh record under its own key does not destroy it.
    EXPECT_EQ(_records.ReadText("dataStorer.unreadable", ""), damaged);
    EXPECT_FALSE(_plain.HasKey(DataStorer::VibrationResetKey));
}

TEST_F(DataStorerTest, EveryMoneyAssignmentIsAnnouncedEvenWithoutChange) {
    DataStorer data;
    std::vector<std::pair<DataStorer*, int32_t>> heard;
    data.OnMoneyChanged.Subscribe(
        [&](DataStorer* sender, int32_t amount) { heard.emplace_back(sender, amount); });
    // Money is already 0 here and is set to 30 twice below, yet three announcements are expected.
    // Listeners must therefore not take a call as proof that the amount changed.
    data.SetMoney(0);
    data.SetMoney(30);
    data.SetMoney(30);
    EXPECT_EQ(heard, (std::vector<std::pair<DataStorer*, int32_t>>{{&data, 0}, {&data, 30}, {&data, 30}}));
    EXPECT_EQ(data.Money(), 30);
}

}  // namespace
