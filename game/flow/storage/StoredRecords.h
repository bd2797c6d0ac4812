#pragma once
// StoredRecords: saves the persisted records together (the game session's SaveDataToStore). Each
// storer is added once; SaveAll writes the stored text of every added record under its key in the
// fixed order below, whatever order they were added in, then flushes the encrypted store and, once
// that has succeeded, the plain one (so "VIBRO_UPDATED" never gets ahead of the record it
// describes). Owned by the application scope; it refers to the stores and the records, which live
// as long as that scope.

#include <array>
#include <string_view>
#include <vector>

#include "engine/storage/IKeyValueStore.h"
#include "game/flow/storage/IStoredRecord.h"

namespace Halvex::Core {

class StoredRecords {
public:
    // The order of the writes in SaveAll, by key.
    static constexpr std::array<std::string_view, 5> SaveOrder = {
        "dataStorer", "raceEventStorer", "shopStorerPlayerPrefs", "tournamentEventStorer", "duelStorer"};

    // `records` is the encrypted store the records live in; `plain` the plain store.
    StoredRecords(Engine::IKeyValueStore& records, Engine::IKeyValueStore& plain);

    // Throws std::logic_error for a key missing from SaveOrder or a key added twice.
    void Add(const IStoredRecord& record);

    // Writes every added record, then flushes both stores. Returns false when a flush failed (the
    // store has logged why); the values stay in memory for the next save.
    bool SaveAll();

    // The added records, in save order (slots not added are left out).
    std::vector<const IStoredRecord*> Records() const;

private:
    Engine::IKeyValueStore& _records;
    Engine::IKeyValueStore& _plain;
    std::array<const IStoredRecord*, SaveOrder.size()> _bySlot{};
};

}  // namespace Halvex::Core
