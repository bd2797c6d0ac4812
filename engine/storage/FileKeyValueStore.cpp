/*
 * Moves a store's values between memory and one file, with JSON as the middle form. On the way in,
 * bytes pass through the derived class's Decode and then FromJson into _values; on the way out,
 * ToJson feeds Encode, and the result replaces the file. Load must come before the first Flush,
 * since Flush writes only what memory holds. A file that cannot be used goes to KeepAside, and if
 * that fails the recorded reason makes each later Flush return false.
 */
#include "engine/storage/FileKeyValueStore.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/detail/AtomicFile.h"

namespace Engine {

// Does not call Load: Encode and Decode are pure virtual here, and the derived part does not exist
// until its own constructor runs.
FileKeyValueStore::FileKeyValueStore(std::filesystem::path file, Clock clock, std::string kind)
    : _file(std::move(file)), _clock(std::move(clock)), _kind(std::move(kind)) {
    // An empty std::function throws when called, so Now() relies on this default.
    if (!_clock) _clock = [] { return std::chrono::system_clock::now(); };
}

void FileKeyValueStore::Load() {
    AtomicFile::ReadResult read = AtomicFile::ReadWhole(_file);
    // No file yet is a normal first run: the store stays empty and saving stays allowed.
    if (read.Status == AtomicFile::ReadStatus::Missing) return;
    if (read.Status == AtomicFile::ReadStatus::Failed) {
        KeepAside(_file, read.Error);
        return;
    }
    std::string json;
    std::string error;
    // FromJson runs only on text that Decode accepted, so error comes from the step that failed.
    if (!Decode(read.Bytes, json, error) || !FromJson(json, error)) {
        _values.clear();
        KeepAside(_file, error);
    }
}

bool FileKeyValueStore::KeepAside(const std::filesystem::path& file, std::string_view problem) {
    std::string error;
    std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(file, Now(), error);
    if (aside) {
        _keptAside = aside;
        Log::Warningf("{}: cannot use {} ({}); kept it as {} and started empty", _kind, file.string(),
                      problem, aside->string());
        std::string pruneError;
        // Pruning follows the move, so the new copy counts among those kept. A pruning failure is
        // only logged, because the damaged file is already out of the way.
        for (const std::filesystem::path& old : AtomicFile::PruneAside(file, kKeptAside, pruneError))
            Log::Warningf("{}: removed the old damaged copy {}; the newest {} are kept", _kind, old.string(),
                          kKeptAside);
        if (!pruneError.empty()) Log::Warningf("{}: {}", _kind, pruneError);
        return true;
    }
    // Must precede the log call, which dereferences _savingBlocked.
    BlockSaving(fmt::format("{} could not be kept aside ({}); move it away by hand to save again",
                            file.string(), error));
    Log::Errorf("{}: cannot use {} ({}); started empty and will not save over it: {}", _kind, file.string(),
                problem, *_savingBlocked);
    return false;
}

void FileKeyValueStore::BlockSaving(std::string reason) {
    // The first reason wins; later ones are dropped.
    if (!_savingBlocked) _savingBlocked = std::move(reason);
}

bool FileKeyValueStore::Flush() {
    if (_savingBlocked) {
        Log::Warningf("{}: not saving {}: {}", _kind, _file.string(), *_savingBlocked);
        return false;
    }
    std::string bytes;
    std::string error;
    // If Encode fails, Replace is not called and the file on disk stays untouched.
    if (!Encode(ToJson(), bytes, error) || !AtomicFile::Replace(_file, bytes, error)) {
        Log::Warningf("{}: cannot save {}: {}; the values stay in memory for the next save", _kind,
                      _file.string(), error);
        return false;
    }
    if (FlushListener()) FlushListener()(_file);
    return true;
}

// A function-local static is built on first use, so stores and SetFlushListener share one listener
// whatever the start-up order.
std::function<void(const std::filesystem::path&)>& FileKeyValueStore::FlushListener() {
    static std::function<void(const std::filesystem::path&)> listener;
    return listener;
}

void FileKeyValueStore::SetFlushListener(std::function<void(const std::filesystem::path&)> listener) {
    FlushListener() = std::move(listener);
}

std::string FileKeyValueStore::ToJson() const {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&, &k = key](const auto& v) { object[k] = v; }, value);
    }
    try {
        return object.dump();
    } catch (const nlohmann::json::type_error&) {
        // Only text that is not UTF-8 gets here; saving it mended beats losing every value.
        Log::Warningf("{}: a text value in {} is not UTF-8; its bad bytes are saved as U+FFFD", _kind,
                      _file.string());
        return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

bool FileKeyValueStore::FromJson(const std::string& json, std::string& error) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {  // parse errors, and numbers too large for a double
        error = e.what();
        return false;
    }
    if (!object.is_object()) {
        error = fmt::format("expected a JSON object, found {}", object.type_name());
        return false;
    }
    // Filled separately so that one bad entry rejects the whole file without leaving half of it in
    // _values.
    Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= std::numeric_limits<int32_t>::min() &&
                   value <= std::numeric_limits<int32_t>::max()) {
            // 1 is accepted, but 1.0 parses as a float and 2147483648 is above the int32 maximum,
            // so both are refused.
            values.emplace(key, value.get<int32_t>());
        } else {
            std::string shown = value.dump();
            // Keeps a large nested value from flooding the log: 50 bytes become 40 plus the dots.
            if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
            error = fmt::format("the value of \"{}\" is {} ({}), not a text or an int32", key, shown,
                                value.type_name());
            return false;
        }
    }
    _values = std::move(values);
    return true;
}

}  // namespace Engine
