// Loading a stored record: nothing stored, a parsable text, and a text that cannot be parsed.
#include "game/flow/storage/RecordLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace {

using namespace Halvex::Core;
using Engine::CaptureLog;
using Engine::LogLevel;

// A storer whose fresh value comes from its settings, like the shop or the duel record.
struct SettingsLike {
    int StartLevel = 0;
};
// It has no default constructor, so the loader cannot create one by itself and must be given a way
// to make a fresh record.
struct EventStorer {
    static constexpr const char* StoreKey = "eventStorer";
    // Only the number is copied; the settings are not referred to afterwards.
    explicit EventStorer(const SettingsLike& settings) : _stage(settings.StartLevel) {}

    int32_t _stage;
    bool _isJoined = false;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_stage", self._stage);
        field("_isJoined", self._isJoined);
    }
};

class RecordLoaderTest : public ::testing::Test {
protected:
    // The factory passed to the loader supplies the fresh record, which is returned as it is or
    // filled from the stored text. The result pairs the record with its origin: fresh, stored or
    // unreadable.
    LoadedRecord<EventStorer> Load() {
        return RecordLoader(_store).Load<EventStorer>(
            [this] { return std::make_unique<EventStorer>(_settings); });
    }

    Engine::MemoryKeyValueStore _store;
    // The value 5 is neither zero nor a number used in the stored texts, so finding it proves that
    // the factory supplied the stage.
    SettingsLike _settings{5};
};

TEST_F(RecordLoaderTest, NothingStoredGivesTheFreshRecordSilently) {
    struct Case {
        const char* label;
        // An optional separates a key that is absent from one that holds an empty text.
        std::optional<std::string> stored;
    };
    const Case cases[] = {{"absent", std::nullopt}, {"exactly null", "null"}, {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one store, so the text of the case before has to be removed first.
        _store.DeleteKey(EventStorer::StoreKey);
        if (c.stored) _store.WriteText(EventStorer::StoreKey, *c.stored);
        CaptureLog log;
        auto loaded = Load();
        EXPECT_EQ(loaded.Origin, RecordOrigin::Fresh);
        EXPECT_EQ(loaded.Record->_stage, 5);
        EXPECT_TRUE(log.Records().empty());
        // None of these counts as damage, so no backup is made.
        EXPECT_FALSE(_store.HasKey("eventStorer.unreadable"));
    }
}

TEST_F(RecordLoaderTest, StoredTextFillsAFreshRecord) {
    _store.WriteText(EventStorer::StoreKey, R"({"_isJoined":true})");
    auto loaded = Load();
    EXPECT_EQ(loaded.Origin, RecordOrigin::Stored);
    EXPECT_TRUE(loaded.Record->_isJoined);
    EXPECT_EQ(loaded.Record->_stage, 5);  // absent from the text: the fresh value from the settings
}

TEST_F(RecordLoaderTest, UnparsableTextIsBackedUpThenReportedAndAFreshRecordStarts) {
    // The text breaks off inside "true". The stage before the break could be read, yet it is
    // dropped too: the result has stage 5 and not 3.
    const std::string damaged = R"({"_stage":3,"_isJoined":tru)";
    _store.WriteText(EventStorer::StoreKey, damaged);
    CaptureLog log;
    auto loaded = Load();
    EXPECT_EQ(loaded.Origin, RecordOrigin::Unreadable);
    EXPECT_EQ(loaded.Record->_stage, 5);
    EXPECT_FALSE(loaded.Record->_isJoined);
    EXPECT_EQ(_store.ReadText("eventStorer.unreadable", ""), damaged);
    EXPECT_EQ(_store.ReadText(EventStorer::StoreKey, ""), damaged);  // untouched until the next save
    // Exactly one message is required, and the test stops otherwise, because front() on an empty
    // list is undefined.
    ASSERT_EQ(log.Records().size(), 1u);
    const auto& warning = log.Records().front();
    EXPECT_EQ(warning.Level, LogLevel::Warning);
    EXPECT_NE(warning.Message.find("\"eventStorer\""), std::string::npos) << warning.Message;
    EXPECT_NE(warning.Message.find("parse error"), std::string::npos) << warning.Message;
    EXPECT_NE(warning.Message.find("eventStorer.unreadable"), std::string::npos) << warning.Message;
}

// This is valid JSON with a string where an integer belongs. It takes the same path as broken
// text, and the warning carries the place and the reason given by the reader.
TEST_F(RecordLoaderTest, ATextThatDoesNotFitTheFieldsIsTreatedAsUnparsable) {
    _store.WriteText(EventStorer::StoreKey, R"({"_stage":"two"})");
    CaptureLog log;
    auto loaded = Load();
    EXPECT_EQ(loaded.Origin, RecordOrigin::Unreadable);
    EXPECT_EQ(loaded.Record->_stage, 5);
    EXPECT_TRUE(log.Contains("at /_stage: expected an integer, found string", LogLevel::Warning));
}

// The first backup key has no number and the next one ends in -2. A text equal to a copy already
// kept is not stored again, so loading twice without a save uses one key.
TEST_F(RecordLoaderTest, AnEarlierBackupIsNeverOverwrittenByAnotherText) {
    CaptureLog log;
    _store.WriteText(EventStorer::StoreKey, "first damage");
    Load();
    Load();  // the same text again (the run before did not save): no second copy
    _store.WriteText(EventStorer::StoreKey, "second damage");
    Load();
    EXPECT_EQ(_store.ReadText("eventStorer.unreadable", ""), "first damage");
    EXPECT_EQ(_store.ReadText("eventStorer.unreadable-2", ""), "second damage");
    EXPECT_FALSE(_store.HasKey("eventStorer.unreadable-3"));
}

}  // namespace

// At most three copies are kept, and the keys stay in order of age. After "damage 4" they hold 2,
// 3 and 4; after "damage 5" the oldest goes and the others move down, leaving 3, 4 and 5.
TEST_F(RecordLoaderTest, OnlyTheNewestUnreadableCopiesAreKept) {
    CaptureLog log;
    for (const char* damage : {"damage 1", "damage 2", "damage 3", "damage 4", "damage 5"}) {
        _store.WriteText(EventStorer::StoreKey, damage);
        Load();
    }
    EXPECT_EQ(_store.ReadText("eventStorer.unreadable", ""), "damage 3");
    EXPECT_EQ(_store.ReadText("eventStorer.unreadable-2", ""), "damage 4");
    EXPECT_EQ(_store.ReadText("eventStorer.unreadable-3", ""), "damage 5");
    EXPECT_FALSE(_store.HasKey("eventStorer.unreadable-4"));
    EXPECT_TRUE(log.Contains("dropping the 1 oldest unreadable copy", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("kept its text under \"eventStorer.unreadable-3\"", LogLevel::Warning));

    // More copies than that from an older build are pruned at the next damage.
    for (int n = 4; n <= 6; ++n) _store.WriteText(RecordLoader::BackupKey(EventStorer::StoreKey, n), "old");
    // Six copies stand here before the new damage. The new one takes the third and last key, and
    // the keys from -4 on are removed.
    _store.WriteText(EventStorer::StoreKey, "damage 6");
    Load();
    EXPECT_EQ(_store.ReadText("eventStorer.unreadable-3", ""), "damage 6");
    EXPECT_FALSE(_store.HasKey("eventStorer.unreadable-4"));
    EXPECT_FALSE(_store.HasKey("eventStorer.unreadable-6"));
}
