#include "game/flow/storage/StoredRecords.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Halvex::Core {

StoredRecords::StoredRecords(Engine::IKeyValueStore& records, Engine::IKeyValueStore& plain)
    : _records(records), _plain(plain) {}

void StoredRecords::Add(const IStoredRecord& record) {
    const std::string_view key = record.Key();
    auto slot = std::find(SaveOrder.begin(), SaveOrder.end(), key);
    if (slot == SaveOrder.end()) {
        throw std::logic_error(fmt::format(
            "StoredRecords: no save slot for the record key \"{}\"; add the key to StoredRecords::SaveOrder",
            key));
    }
    const IStoredRecord*& entry = _bySlot[static_cast<std::size_t>(slot - SaveOrder.begin())];
    if (entry != nullptr) {
        throw std::logic_error(fmt::format(
            "StoredRecords: a record with the key \"{}\" was added twice; add each storer once", key));
    }
    entry = &record;
}

bool StoredRecords::SaveAll() {
    for (const IStoredRecord* record : _bySlot) {
        if (record != nullptr) _records.WriteText(record->Key(), record->ToStoredText());
    }
    // The plain store only after the records, and only when they were saved: "VIBRO_UPDATED" must
    // not outlive a save that lost the reset it marks. A crash in between only repeats the reset.
    if (!_records.Flush()) return false;
    return _plain.Flush();
}

std::vector<const IStoredRecord*> StoredRecords::Records() const {
    std::vector<const IStoredRecord*> added;
    for (const IStoredRecord* record : _bySlot)
        if (record) added.push_back(record);
    return added;
}

}  // namespace Halvex::Core
