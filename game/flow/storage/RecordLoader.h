#pragma once
// RecordLoader: loads a persisted record from the encrypted store, the same way for all five
// storers. Read the text under the record's StoreKey with the default "null"; "null" or empty gives
// the fresh record; anything else is parsed into a fresh record, so members absent from the text
// keep their fresh values. A text that cannot be parsed is first copied to a backup key in the same
// store ("<key>.unreadable", then "<key>.unreadable-2"... if that one holds another text), then a
// warning with the parser's message is logged and the fresh record is used: the next save writes
// the fresh record over the key, and the backup keeps the player's progress for repair. Only the
// newest kKeptUnreadable backups of a key are kept: numbered oldest first, the oldest is dropped
// (with a warning) and the others move down one number when a new one arrives.
// A short-lived helper; it holds a reference to the store, which the application scope owns.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/IKeyValueStore.h"
#include "game/flow/storage/IStoredRecord.h"
#include "game/flow/storage/RecordJson.h"

namespace Halvex::Core {

enum class RecordOrigin {
    Fresh,       // nothing usable was stored ("null", empty or absent)
    Stored,      // parsed from the stored text
    Unreadable,  // the stored text could not be parsed; kept under a backup key, fresh record used
};

template <class R>
struct LoadedRecord {
    std::unique_ptr<R> Record;
    RecordOrigin Origin;
};

class RecordLoader {
public:
    static constexpr const char* kNothingStored = "null";
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    static constexpr int kKeptUnreadable = 3;

    explicit RecordLoader(Engine::IKeyValueStore& store) : _store(store) {}

    // `makeFresh()` returns a std::unique_ptr<R> holding the fresh record (built from its settings
    // where it has them); it is called again for the fallback when the text cannot be parsed.
    // The caller attaches settings or runs the record's after-load step according to Origin.
    template <RecordJson::HasStoredFields R, class MakeFresh>
    LoadedRecord<R> Load(MakeFresh&& makeFresh);

    template <RecordJson::HasStoredFields R>
    LoadedRecord<R> Load() {
        return Load<R>([] { return std::make_unique<R>(); });
    }

    // The n-th backup key of `key` (n from 1): "<key>.unreadable", "<key>.unreadable-2", ...
    static std::string BackupKey(std::string_view key, int n);

private:
    // Keeps `text` among the backups of `key` (once: a text kept before is not copied again);
    // returns the key that holds it.
    std::string KeepUnreadable(std::string_view key, const std::string& text);
    // Keeps the text, warns, and returns the backup key.
    std::string ReportUnreadable(std::string_view key, const std::string& text, const std::string& error);

    Engine::IKeyValueStore& _store;
};

template <RecordJson::HasStoredFields R, class MakeFresh>
LoadedRecord<R> RecordLoader::Load(MakeFresh&& makeFresh) {
    const std::string text = _store.ReadText(R::StoreKey, kNothingStored);
    std::unique_ptr<R> record = makeFresh();
    if (text.empty() || text == kNothingStored) return {std::move(record), RecordOrigin::Fresh};
    std::string error;
    if (RecordJson::Read(text, *record, error)) return {std::move(record), RecordOrigin::Stored};
    std::string backup = ReportUnreadable(R::StoreKey, text, error);
    std::unique_ptr<R> fresh = makeFresh();
    if constexpr (std::is_base_of_v<IStoredRecord, R>) fresh->SetKeptUnreadableUnder(std::move(backup));
    return {std::move(fresh), RecordOrigin::Unreadable};
}

}  // namespace Halvex::Core
