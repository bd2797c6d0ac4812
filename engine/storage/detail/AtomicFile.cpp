/*
 * Does the stores' disk work through POSIX calls and reports failures through return values and
 * error texts. Both writing functions push bytes through WriteAll, then sync and close the
 * descriptor, and finally sync the folder; Replace adds a rename before that last step. MoveAside
 * and PruneAside are tied by the file name pattern that one creates and the other parses. Nothing
 * is remembered between calls, so the file system is the only shared state.
 */
#include "engine/storage/detail/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fmt/format.h>

namespace Engine::AtomicFile {

namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int err) {
    return std::strerror(err);
}

std::string Describe(const char* what, const fs::path& path, int err) {
    return fmt::format("{} {}: {}", what, path.string(), ErrnoText(err));
}

// Closes a descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Returns 0 or the errno of close().
    int Close() {
        // A repeated call returns 0, so a function may close early to see the result and still let
        // the destructor or a failure path call Close again.
        if (_fd < 0) return 0;
        int rc = ::close(_fd);
        // Cleared even if close() failed, since the system may already have given that number to
        // another file and a second close would hit it.
        _fd = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int _fd;
};

fs::path FolderOf(const fs::path& file) {
    fs::path parent = file.parent_path();
    // A bare name such as "a.dat" has an empty parent path, which open() would reject, so the
    // current folder stands in.
    return parent.empty() ? fs::path(".") : parent;
}

// Returns 0 or an errno value. write() may accept only part of the data: if it takes 4 of 10
// bytes, p moves on by 4 and the loop goes round again for the remaining 6.
int WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // The signal came before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

int SyncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// A rename or a create is only durable once the folder's entry is on disk.
bool SyncFolder(const fs::path& folder, std::string& error) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    if (int err = SyncFd(dir.Get())) {
        error = Describe("cannot sync folder", folder, err);
        return false;
    }
    return true;
}

}  // namespace

ReadResult ReadWhole(const fs::path& file) {
    ReadResult result;
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        // The result starts out as Missing, so an absent file is reported as such and not as a
        // failure.
        if (errno == ENOENT) return result;
        result.Status = ReadStatus::Failed;
        result.Error = Describe("cannot open", file, errno);
        return result;
    }
    struct stat st {};
    // Asking the open descriptor rather than the path makes the checks below apply to the very
    // file that is read.
    if (::fstat(fd.Get(), &st) != 0) {
        result.Status = ReadStatus::Failed;
        result.Error = Describe("cannot inspect", file, errno);
        return result;
    }
    // A folder can be opened read-only without error, so it has to be turned away here.
    if (!S_ISREG(st.st_mode)) {
        result.Status = ReadStatus::Failed;
        result.Error = fmt::format("{} is not a regular file", file.string());
        return result;
    }
    // A file of exactly 64 MiB (67108864 bytes) still passes.
    if (static_cast<std::size_t>(st.st_size) > kMaxFileBytes) {
        result.Status = ReadStatus::Failed;
        result.Error = fmt::format("{} is {} bytes, more than the {} a store may hold", file.string(),
                                   st.st_size, kMaxFileBytes);
        return result;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.Status = ReadStatus::Failed;
            result.Error = Describe("cannot read", file, errno);
            return result;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The size checked earlier may be out of date if someone is still appending; this bounds
        // memory to the limit plus one buffer.
        if (bytes.size() > kMaxFileBytes) {
            result.Status = ReadStatus::Failed;
            result.Error =
                fmt::format("{} grew past {} bytes while being read", file.string(), kMaxFileBytes);
            return result;
        }
    }
    result.Status = ReadStatus::Ok;
    result.Bytes = std::move(bytes);
    return result;
}

bool Replace(const fs::path& target, std::string_view bytes, std::string& error) {
    // The temp file sits beside the target because rename() cannot cross file systems.
    fs::path temp = target;
    temp += ".tmp";
    // A temp file left by a crash is simply overwritten.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
        error = Describe("cannot create", temp, errno);
        return false;
    }
    // Callers build the message before this runs, so errno is read before close and unlink can
    // change it.
    auto fail = [&](std::string message) {
        fd.Close();
        ::unlink(temp.c_str());
        error = std::move(message);
        return false;
    };
    // The mode given to open() counts only for a newly created file; a leftover temp file would
    // otherwise keep its old one.
    if (::fchmod(fd.Get(), 0600) != 0) return fail(Describe("cannot set the mode of", temp, errno));
    if (int err = WriteAll(fd.Get(), bytes)) return fail(Describe("cannot write", temp, err));
    // The data must be on disk before the rename, or a crash could leave the new name pointing at
    // incomplete contents.
    if (int err = SyncFd(fd.Get())) return fail(Describe("cannot sync", temp, err));
    // close() can report a late write error, so it is checked while the old target is still
    // untouched.
    if (int err = fd.Close()) return fail(Describe("cannot close", temp, err));
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail(
            fmt::format("cannot rename {} to {}: {}", temp.string(), target.string(), ErrnoText(errno)));
    }
    return SyncFolder(FolderOf(target), error);
}

bool CreateExclusive(const fs::path& target, std::string_view bytes, bool& alreadyExists,
                     std::string& error) {
    alreadyExists = false;
    // O_EXCL makes the existence test and the creation one step, so of two competing callers only
    // one succeeds.
    Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
        if (errno == EEXIST) {
            // `error` is left alone here; callers tell this case from a real failure by the flag.
            alreadyExists = true;
        } else {
            error = Describe("cannot create", target, errno);
        }
        return false;
    }
    auto fail = [&](std::string message) {
        fd.Close();
        ::unlink(target.c_str());  // never leave a partial file behind
        error = std::move(message);
        return false;
    };
    if (int err = WriteAll(fd.Get(), bytes)) return fail(Describe("cannot write", target, err));
    if (int err = SyncFd(fd.Get())) return fail(Describe("cannot sync", target, err));
    if (int err = fd.Close()) return fail(Describe("cannot close", target, err));
    return SyncFolder(FolderOf(target), error);
}

std::string CompactUtcStamp(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    ::gmtime_r(&t, &parts);
    char text[32];
    // Gives 15 characters for four-digit years: 8 date digits, "T" and 6 time digits. PruneAside
    // cuts names at that length, so the two must change together.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
    return text;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::chrono::system_clock::time_point now,
                                  std::string& error) {
    const std::string base = file.string() + ".corrupt-" + CompactUtcStamp(now);
    // Never overwrite an earlier damaged file kept in the same second.
    for (int n = 1; n <= 1000; ++n) {
        // The first copy has the bare stamp; later ones in the same second get "-2", "-3" and so
        // on up to "-1000".
        fs::path aside = n == 1 ? fs::path(base) : fs::path(fmt::format("{}-{}", base, n));
        std::error_code ec;
        // rename() would silently replace an existing file. symlink_status does not follow links,
        // so even a dangling link counts as taken.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (::rename(file.c_str(), aside.c_str()) != 0) {
            error =
                fmt::format("cannot rename {} to {}: {}", file.string(), aside.string(), ErrnoText(errno));
            return std::nullopt;
        }
        return aside;
    }
    error = fmt::format("too many damaged copies named {}-N already exist; remove some of them", base);
    return std::nullopt;
}

std::vector<fs::path> PruneAside(const fs::path& file, std::size_t keep, std::string& error) {
    const std::string prefix = file.filename().string() + ".corrupt-";
    struct Aside {
        std::string Stamp;
        long N;
        fs::path Path;
    };
    std::vector<Aside> found;
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length check guarantees a full 15-character stamp after the prefix, which the cuts
        // below depend on.
        if (name.size() < prefix.size() + 15 || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string rest = name.substr(prefix.size());
        std::string stamp = rest.substr(0, 15);
        long n = 1;
        if (rest.size() > 15) {
            // "-N" from a second copy within one second; anything else is not ours.
            if (rest[15] != '-') continue;
            char* endOfNumber = nullptr;
            n = std::strtol(rest.c_str() + 16, &endOfNumber, 10);
            // Rejects "-2x", where parsing stops at the "x", and a bare "-", which parses as 0.
            // "-1" is refused too, as MoveAside numbers from 2.
            if (*endOfNumber != '\0' || n < 2) continue;
        }
        found.push_back({std::move(stamp), n, it->path()});
    }
    std::vector<fs::path> removed;
    if (found.size() <= keep) return removed;
    // Fixed-width stamps sort by time when compared as text, whereas the number is compared as a
    // number so that "-10" comes after "-2".
    std::sort(found.begin(), found.end(), [](const Aside& a, const Aside& b) {
        return a.Stamp != b.Stamp ? a.Stamp < b.Stamp : a.N < b.N;
    });
    // Oldest come first: with 5 found and keep 3, indexes 0 and 1 are removed. Adding keep to i
    // avoids an unsigned subtraction.
    for (std::size_t i = 0; i + keep < found.size(); ++i) {
        if (::unlink(found[i].Path.c_str()) == 0) {
            removed.push_back(found[i].Path);
        } else {
            // The loop carries on after a failure; if several files fail, the last reason is the
            // one reported.
            error = fmt::format("cannot remove {}: {}", found[i].Path.string(), ErrnoText(errno));
        }
    }
    return removed;
}

}  // namespace Engine::AtomicFile
