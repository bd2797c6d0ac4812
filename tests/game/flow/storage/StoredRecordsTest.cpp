// Saving all records: fixed order, then the flushes; records plug in by their key.
#include "game/flow/storage/StoredRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/MemoryKeyValueStore.h"
#include "game/flow/storage/DataStorer.h"

namespace {

using namespace Halvex::Core;

// Writes down every write and flush, in order, into a journal shared by both stores.
class JournalStore : public Engine::MemoryKeyValueStore {
public:
    // The journal is held by reference, so it must outlive the store. Two stores given the same
    // vector append to it in turn, which makes the order between them visible.
    JournalStore(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    void WriteText(std::string_view key, std::string_view value) override {
        _journal.push_back(_name + " write " + std::string(key));
        MemoryKeyValueStore::WriteText(key, value);
    }
    bool Flush() override {
        _journal.push_back(_name + " flush");
        MemoryKeyValueStore::Flush();
        // The base result is dropped in favour of the switch, so a test can make a flush fail
        // although the base flush did run.
        return FlushSucceeds;
    }
    bool FlushSucceeds = true;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

// Stands in for a storer owned by another part of the game.
class FakeRecord final : public IStoredRecord {
public:
    // Only the pointer is kept, so the text must outlive the record; the tests pass string
    // literals.
    explicit FakeRecord(const char* key) : _key(key) {}
    const char* Key() const override { return _key; }
    std::string ToStoredText() const override { return std::string("{\"of\":\"") + _key + "\"}"; }

private:
    const char* _key;
};

class StoredRecordsTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the journal must come before the stores that refer
    // to it, and both stores before the saver that receives them.
    std::vector<std::string> _journal;
    JournalStore _records{"records", _journal};
    JournalStore _plain{"plain", _journal};
    StoredRecords _saver{_records, _plain};
};

TEST_F(StoredRecordsTest, SaveAllWritesInTheFixedOrderThenFlushesRecordsThenPlain) {
    DataStorer data;
    data.SetMoney(12);
    FakeRecord duel("duelStorer"), shop("shopStorerPlayerPrefs"), race("raceEventStorer"),
        tournament("tournamentEventStorer");
    // Added as duel, shop, data, tournament, race, which differs from the expected journal, so the
    // saving order cannot simply be the order of the Add calls.
    for (const IStoredRecord* record :
         std::initializer_list<const IStoredRecord*>{&duel, &shop, &data, &tournament, &race})
        _saver.Add(*record);

    EXPECT_TRUE(_saver.SaveAll());
    EXPECT_EQ(_journal, (std::vector<std::string>{
                            "records write dataStorer", "records write raceEventStorer",
                            "records write shopStorerPlayerPrefs", "records write tournamentEventStorer",
                            "records write duelStorer", "records flush", "plain flush"}));
    EXPECT_EQ(_records.ReadText("dataStorer", ""), data.ToStoredText());
    EXPECT_EQ(_records.ReadText("duelStorer", ""), "{\"of\":\"duelStorer\"}");
}

TEST_F(StoredRecordsTest, SavesWhicheverRecordsExistAndAlwaysFlushes) {
    // With no record added there is nothing to write, yet both stores are still flushed and the
    // save counts as successful.
    EXPECT_TRUE(_saver.SaveAll());
    EXPECT_EQ(_journal, (std::vector<std::string>{"records flush", "plain flush"}));

    _journal.clear();
    FakeRecord shop("shopStorerPlayerPrefs");
    _saver.Add(shop);
    _saver.SaveAll();
    EXPECT_EQ(_journal, (std::vector<std::string>{"records write shopStorerPlayerPrefs", "records flush",
                                                  "plain flush"}));
}

TEST_F(StoredRecordsTest, PlainStoreWaitsForTheRecordsToBeSaved) {
    // A failed flush of the records store ends SaveAll with false before the plain store is
    // touched, so the journal stops after one entry.
    _records.FlushSucceeds = false;
    EXPECT_FALSE(_saver.SaveAll());
    EXPECT_EQ(_journal, (std::vector<std::string>{"records flush"}));
}

TEST_F(StoredRecordsTest, RefusesUnknownAndRepeatedKeysWithTheFix) {
    FakeRecord stray("inventoryStorer");
    // Caught by hand rather than with EXPECT_THROW because the message matters too: it must
    // mention SaveOrder.
    try {
        _saver.Add(stray);
        FAIL() << "an unknown key was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("SaveOrder"), std::string::npos) << e.what();
    }
    // Two separate objects of one type share the key "dataStorer". The first is accepted and the
    // second throws, so the key decides and not the object's address.
    DataStorer first, second;
    _saver.Add(first);
    EXPECT_THROW(_saver.Add(second), std::logic_error);
}

}  // namespace
