#pragma once
// StorageReport: what the start found wrong with the player's saved data, in plain words for the
// menu: a data folder that cannot be written, a damaged store file kept aside (and where), a record
// whose stored text could not be read (kept under a backup key). Plain functions.

#include <string>
#include <vector>

namespace Halvex::Core {

struct AppEnvironment;
class StoredRecords;

struct StorageReport {
    // One sentence per finding; empty when all is well.
    static std::vector<std::string> Describe(const AppEnvironment& environment, const StoredRecords& records);
};

}  // namespace Halvex::Core
