#pragma once
// FileKeyValueStore: a MemoryKeyValueStore kept in one file. Opening reads the whole file; Flush()
// writes the whole store back atomically (see AtomicFile), so a crash leaves the old or the new state
// whole. A file that cannot be read or understood is renamed aside as
// "<file>.corrupt-YYYYMMDDTHHMMSS" (UTC), a warning names both paths, and the store starts empty;
// if even the rename fails, the store starts empty and refuses to save over the file this run.
// Only the newest kKeptAside such copies of a file are kept; older ones are removed with a warning.
// Its kinds (plain, encrypted) say how the store's JSON becomes bytes. Owned by the application
// scope; one store object per file.
//
// The JSON inside: one object, each member a key holding a JSON string (a text value) or an integer
// in int32 range (an integer value), e.g. {"NoAds":1,"dataStorer":"{...}"}.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/MemoryKeyValueStore.h"

namespace Engine {

class FileKeyValueStore : public MemoryKeyValueStore {
public:
    // Supplies the time used in the names of files kept aside.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::size_t kKeptAside = 3;

    ~FileKeyValueStore() override = default;

    const std::filesystem::path& File() const { return _file; }
    // Why saving is refused this run, if it is.
    const std::optional<std::string>& SavingBlocked() const { return _savingBlocked; }
    // Where the damaged file found at opening was kept (empty when the file was sound).
    const std::optional<std::filesystem::path>& KeptAside() const { return _keptAside; }

    bool Flush() override;

    // Called with the file after every flush that wrote it, by every store of the process. The
    // browser build copies its data folder to the page's lasting storage then; nothing else sets it.
    static void SetFlushListener(std::function<void(const std::filesystem::path&)> listener);

protected:
    FileKeyValueStore(std::filesystem::path file, Clock clock, std::string kind);

    // Reads the file into memory; derived constructors call it once they can decode.
    void Load();
    // Renames `file` aside and warns with `problem`. On failure logs an error, blocks saving and
    // returns false.
    bool KeepAside(const std::filesystem::path& file, std::string_view problem);
    void BlockSaving(std::string reason);
    std::chrono::system_clock::time_point Now() const { return _clock(); }
    const std::string& Kind() const { return _kind; }

    // The file's bytes for the store's JSON text, or false with `error`.
    virtual bool Encode(const std::string& json, std::string& bytes, std::string& error) = 0;
    // The store's JSON text from the file's bytes, or false with `error` saying what is wrong.
    virtual bool Decode(const std::string& bytes, std::string& json, std::string& error) = 0;

private:
    static std::function<void(const std::filesystem::path&)>& FlushListener();
    std::string ToJson() const;
    bool FromJson(const std::string& json, std::string& error);

    std::filesystem::path _file;
    Clock _clock;
    std::string _kind;
    std::optional<std::filesystem::path> _keptAside;
    std::optional<std::string> _savingBlocked;
};

}  // namespace Engine
