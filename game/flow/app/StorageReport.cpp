/*
 * Collects the findings in a fixed order: the data folder first, then the records and options
 * store files, then single records. It only reads state that the environment, the stores and the
 * records already hold, and tries no disk access of its own to find problems.
 */
#include "game/flow/app/StorageReport.h"

#include <fmt/format.h>

#include "engine/storage/FileKeyValueStore.h"
#include "game/flow/app/AppEnvironment.h"
#include "game/flow/storage/StoredRecords.h"

namespace Halvex::Core {

namespace {
// Gives null for a store of another kind and for an empty pointer alike, so callers need a single
// test.
const Engine::FileKeyValueStore* OnDisk(const std::unique_ptr<Engine::IKeyValueStore>& store) {
    return dynamic_cast<const Engine::FileKeyValueStore*>(store.get());
}
}  // namespace

std::vector<std::string> StorageReport::Describe(const AppEnvironment& environment,
                                                 const StoredRecords& records) {
    std::vector<std::string> found;
    if (environment.StorageProblem)
        found.push_back(
            fmt::format("Your progress cannot be saved right now: the data folder {} cannot be written ({}). "
                        "The game plays on and saves as soon as it can.",
                        environment.DataDir.string(), *environment.StorageProblem));
    for (const auto* store : {OnDisk(environment.Records), OnDisk(environment.Options)})
        if (store && store->KeptAside())
            found.push_back(
                fmt::format("Saved data in {} could not be read, so the game started it afresh. "
                            "The old file is kept as {}.",
                            store->File().filename().string(), store->KeptAside()->string()));
    // Names the file in the sentences below; when the records are not kept in a file, the sentence
    // ends after the backup key.
    const auto* recordsFile = OnDisk(environment.Records);
    for (const IStoredRecord* record : records.Records())
        if (!record->KeptUnreadableUnder().empty())
            found.push_back(fmt::format(
                "Part of your saved progress (\"{}\") could not be read, so it started afresh. "
                "The old copy is kept under \"{}\"{}.",
                record->Key(), record->KeptUnreadableUnder(),
                recordsFile ? fmt::format(" in {}", recordsFile->File().string()) : std::string()));
    return found;
}

}  // namespace Halvex::Core
