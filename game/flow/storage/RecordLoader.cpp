#include "game/flow/storage/RecordLoader.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Halvex::Core {

std::string RecordLoader::BackupKey(std::string_view key, int n) {
    return n <= 1 ? fmt::format("{}{}", key, kUnreadableSuffix)
                  : fmt::format("{}{}-{}", key, kUnreadableSuffix, n);
}

std::string RecordLoader::KeepUnreadable(std::string_view key, const std::string& text) {
    for (int n = 1;; ++n) {
        std::string backup = BackupKey(key, n);
        // The same text kept by an earlier run that did not get to save needs no second copy.
        if (!_store.HasKey(backup) || _store.ReadText(backup, "") == text) {
            _store.WriteText(backup, text);
            return backup;
        }
    }
}

void RecordLoader::ReportUnreadable(std::string_view key, const std::string& text, const std::string& error) {
    const std::string backup = KeepUnreadable(key, text);
    Engine::Log::Warningf(
        "RecordLoader: cannot read the stored record \"{}\" ({}); kept its text under \"{}\" and started a "
        "fresh "
        "record",
        key, error, backup);
}

}  // namespace Halvex::Core
