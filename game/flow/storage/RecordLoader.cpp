/*
 * Sets aside stored texts that could not be parsed, so that a later save over the record's key
 * does not destroy them. ReportUnreadable hands the text to KeepUnreadable, which finds or makes a
 * numbered copy and returns its key for the warning and the caller. The numbers have to run from 1
 * without gaps, because the scan stops at the first absent key.
 */
#include "game/flow/storage/RecordLoader.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Halvex::Core {

std::string RecordLoader::BackupKey(std::string_view key, int n) {
    return n <= 1 ? fmt::format("{}{}", key, kUnreadableSuffix)
                  : fmt::format("{}{}-{}", key, kUnreadableSuffix, n);
}

std::string RecordLoader::KeepUnreadable(std::string_view key, const std::string& text) {
    std::vector<std::string> kept;  // oldest first, as numbered
    for (int n = 1; _store.HasKey(BackupKey(key, n)); ++n) {
        std::string earlier = _store.ReadText(BackupKey(key, n), "");
        // The same text kept by an earlier run that did not get to save needs no second copy.
        if (earlier == text) return BackupKey(key, n);
        kept.push_back(std::move(earlier));
    }
    const std::size_t before = kept.size();
    kept.push_back(text);
    // With a limit of 3 and three backups stored, a new text makes 4 and drops 1. The sizes are
    // unsigned, so the comparison guards the subtraction against wrapping.
    const std::size_t dropped = kept.size() > kKeptUnreadable ? kept.size() - kKeptUnreadable : 0;
    if (dropped == 0) {
        _store.WriteText(BackupKey(key, static_cast<int>(kept.size())), text);
        return BackupKey(key, static_cast<int>(kept.size()));
    }
    Engine::Log::Warningf(
        "RecordLoader: dropping the {} oldest unreadable cop{} of \"{}\"; the newest {} are kept", dropped,
        dropped == 1 ? "y" : "ies", key, kKeptUnreadable);
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(dropped));
    for (std::size_t i = 0; i < kept.size(); ++i)
        _store.WriteText(BackupKey(key, static_cast<int>(i) + 1), kept[i]);
    // Has work only when more backups than the limit were found: 5 stored plus the new one makes
    // 6, 3 stay, and numbers 4 and 5 are deleted.
    for (std::size_t n = kept.size() + 1; n <= before; ++n)
        _store.DeleteKey(BackupKey(key, static_cast<int>(n)));
    return BackupKey(key, static_cast<int>(kept.size()));
}

std::string RecordLoader::ReportUnreadable(std::string_view key, const std::string& text,
                                           const std::string& error) {
    const std::string backup = KeepUnreadable(key, text);
    Engine::Log::Warningf(
        "RecordLoader: cannot read the stored record \"{}\" ({}); kept its text under \"{}\" and started a "
        "fresh "
        "record",
        key, error, backup);
    return backup;
}

}  // namespace Halvex::Core
