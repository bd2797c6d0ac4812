#pragma once
// DataFolder: where the player's data lives: the override (the app's --data-dir) when given, else
// $XDG_DATA_HOME/liftwell, else ~/.local/share/liftwell. Missing folders are created with mode 0700.
// A value type; the application keeps the one it opened.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder {
public:
    // The environment the choice depends on; FromProcess() reads the real one.
    struct Environment {
        std::string XdgDataHome;
        std::string Home;
        static Environment FromProcess();
    };

    static constexpr const char* kAppFolderName = "liftwell";

    // The folder to use, or an empty path when neither an override nor a home folder is known.
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path Choose(const std::filesystem::path& overrideDir, const Environment& env);

    // Chooses and creates the folder. On failure returns nullopt with `error` saying how to fix it.
    static std::optional<DataFolder> Open(const std::filesystem::path& overrideDir, const Environment& env,
                                          std::string& error);

    // Whether files can be made in `folder` now: creates, writes, syncs and removes a small probe
    // file. False with `problem` saying why (read-only, full disk, no permission).
    static bool ProbeWritable(const std::filesystem::path& folder, std::string& problem);

    const std::filesystem::path& Path() const { return _path; }
    // A file inside the folder, e.g. File("store.dat").
    std::filesystem::path File(std::string_view name) const { return _path / name; }

private:
    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

    std::filesystem::path _path;
};

}  // namespace Engine
