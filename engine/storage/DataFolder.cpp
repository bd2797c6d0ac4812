/*
 * Picks the folder for the player's data, creates it level by level and can test that it takes
 * writes. Open calls Choose, which only computes a path, then walks that path and makes what is
 * missing. Failures come back as text for the user, not as exceptions. ProbeWritable is a separate
 * check that Open does not run.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

namespace Engine {

namespace fs = std::filesystem;

DataFolder::Environment DataFolder::Environment::FromProcess() {
    Environment env;
    // An unset variable leaves the field empty, so Choose treats unset and empty alike.
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) env.XdgDataHome = xdg;
    if (const char* home = std::getenv("HOME")) env.Home = home;
    return env;
}

fs::path DataFolder::Choose(const fs::path& overrideDir, const Environment& env) {
    if (!overrideDir.empty()) return overrideDir;
    if (!env.XdgDataHome.empty() && fs::path(env.XdgDataHome).is_absolute())
        return fs::path(env.XdgDataHome) / kAppFolderName;
    if (!env.Home.empty()) return fs::path(env.Home) / ".local" / "share" / kAppFolderName;
    return {};
}

std::optional<DataFolder> DataFolder::Open(const fs::path& overrideDir, const Environment& env,
                                           std::string& error) {
    fs::path chosen = Choose(overrideDir, env);
    if (chosen.empty()) {
        error = "no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR";
        return std::nullopt;
    }
    // Each missing level is made 0700 (not only the last), so nothing of ours is world-readable.
    fs::path built;
    // For /home/a/.local the walk checks /home, /home/a, then /home/a/.local. The root is skipped,
    // as is the empty last part that a trailing slash leaves.
    for (const fs::path& part : chosen.lexically_normal()) {
        if (part.empty()) continue;
        built /= part;
        if (built == built.root_path()) continue;
        struct stat st {};
        // stat follows links, so a link to a folder is accepted as a level.
        if (::stat(built.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                error =
                    fmt::format("cannot use the data folder {}: {} is not a folder; pass another --data-dir",
                                chosen.string(), built.string());
                return std::nullopt;
            }
            continue;
        }
        // EEXIST is accepted because another process may make the level between the stat and this
        // call.
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            error = fmt::format("cannot create the data folder {}: {}: {}; pass a writable --data-dir",
                                chosen.string(), built.string(), std::strerror(errno));
            return std::nullopt;
        }
    }
    return DataFolder(chosen);
}

bool DataFolder::ProbeWritable(const fs::path& folder, std::string& problem) {
    // The process id keeps two running copies from using the same probe file.
    const fs::path probe = folder / fmt::format(".write-probe-{}", ::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = fmt::format("cannot create a file in {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    // A few bytes and a sync, so a full disk shows here rather than at the first save.
    const char bytes[64] = {};
    const bool written =
        ::write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes) && ::fsync(fd) == 0;
    // Saved now, because close and unlink may overwrite errno before the message is built.
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) {
        problem = fmt::format("cannot write a file in {}: {}", folder.string(), std::strerror(writeErrno));
        return false;
    }
    return true;
}

}  // namespace Engine
