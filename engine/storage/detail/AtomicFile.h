#pragma once
// AtomicFile: the POSIX file operations the stores rely on. A replace is atomic: the bytes go to a
// temp file in the target's folder, are synced, renamed over the target, and the folder is synced,
// so after a crash the target holds the old bytes or the new ones, whole. Free functions; they own
// nothing beyond the call.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::AtomicFile {

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
    ReadStatus Status = ReadStatus::Missing;
    std::string Bytes;
    std::string Error;  // why it failed, when Status is Failed
};

// Larger files are refused as damaged rather than read into memory.
inline constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

ReadResult ReadWhole(const std::filesystem::path& file);

// Replaces `target` with `bytes` (mode 0600). On failure returns false with `error` set; the target
// is left as it was and the temp file is removed.
bool Replace(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// Creates `target` (mode 0600) holding `bytes` only if it does not exist yet (O_EXCL). Returns false
// with `alreadyExists` set when another writer got there first, or with `error` set on failure
// (nothing is left behind then).
bool CreateExclusive(const std::filesystem::path& target, std::string_view bytes, bool& alreadyExists,
                     std::string& error);

// Renames `file` to "<file>.corrupt-YYYYMMDDTHHMMSS" (UTC time `now`; "-2", "-3"... when taken) and
// returns the new path, or nullopt with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point now, std::string& error);

// Removes the oldest files that MoveAside made of `file` so that the newest `keep` remain (newest
// by their time stamp, then by their "-N"). Returns the files removed; one that cannot be removed
// is skipped, with `error` saying why.
std::vector<std::filesystem::path> PruneAside(const std::filesystem::path& file, std::size_t keep,
                                              std::string& error);

// "20261222T231500" for that UTC time.
std::string CompactUtcStamp(std::chrono::system_clock::time_point time);

}  // namespace Engine::AtomicFile
