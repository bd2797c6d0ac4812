#pragma once
// PageStorage: the game's data folder kept in the page's IndexedDB. The folder is a mounted IDBFS
// directory, read back from IndexedDB before the game starts; after every store flush it is written
// back (FS.syncfs). A write-back that fails is one warning and a retry a little later, with the
// values still in memory and in the mounted folder, so no progress is lost to a passing failure.
// Only one write-back runs at a time; flushes during one are covered by the next. One per page,
// owned by the web front end; main thread only.

#include <functional>
#include <string>

namespace Liftwell::Web {

class PageStorage {
public:
    static constexpr const char* kFolder = "/data";
    static constexpr double kRetrySeconds = 2.0;

    // Mounts the folder and reads it from IndexedDB; `ready` runs once that is done (with an empty
    // text, or the reason the saved data could not be read: the game then starts afresh).
    static void Load(std::function<void(std::string problem)> ready);

    // Asks for a write-back at the next Pump.
    static void Request();
    // Starts the write-back asked for, unless one runs or a retry is not due; `now` in seconds.
    static void Pump(double now);
    // A write-back is asked for or running.
    static bool Pending();

    // From JavaScript: the read finished, or a write-back finished (`problem` empty when it worked).
    static void Loaded(const std::string& problem);
    static void Synced(const std::string& problem, double now);
};

}  // namespace Liftwell::Web
