/*
 * Decides which content folder a program reads, testing candidates by the marker file.
 * ForThisProgram collects the places from the running process and the build macros; Choose then
 * tries them in order and touches nothing else, so it can also be run on a hand-made Places.
 */
#include "game/flow/content/ContentLocation.h"

#include <system_error>

#include <fmt/format.h>

#ifndef LIFTWELL_INSTALLED_CONTENT_REL
#define LIFTWELL_INSTALLED_CONTENT_REL "../share/liftwell"
#endif
#ifndef LIFTWELL_BUILD_DIR
#define LIFTWELL_BUILD_DIR ""
#endif

namespace Halvex::Core::ContentLocation {

namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& dir) {
    // The error_code form turns a missing or unreadable folder into false rather than an
    // exception, so Choose can go on to its next candidate.
    std::error_code ec;
    return fs::is_regular_file(dir / kMarkerFile, ec);
}

// `path` lies inside `folder` (both taken absolute and normal).
bool Inside(const fs::path& path, const fs::path& folder) {
    if (folder.empty()) return false;
    const fs::path rel =
        fs::absolute(path).lexically_normal().lexically_relative(fs::absolute(folder).lexically_normal());
    // Whole path components are compared: /b/out/bin/x against /b/out gives bin/x, inside, while
    // /b/out2/x gives ../out2/x, outside.
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::optional<fs::path> Choose(const fs::path& overrideDir, const Places& places, std::string& error) {
    // Named on the command line: taken as it is; the loaders name any file missing from it.
    if (!overrideDir.empty()) return fs::absolute(overrideDir).lexically_normal();
    // /opt/g/bin/liftwell with ../share/liftwell gives /opt/g/share/liftwell. It is worked out
    // before the checks because the error message below names it too.
    const fs::path installed = (places.Executable.parent_path() / places.InstalledRel).lexically_normal();
    if (!places.Executable.empty() && HoldsContent(installed)) return installed;
    if (!places.Executable.empty() && Inside(places.Executable, places.BuildDir) &&
        HoldsContent(places.SourceContent))
        return places.SourceContent;
    error = fmt::format(
        "no content folder: {} has no {}; install the game with cmake --install, or pass "
        "--content-dir DIR",
        installed.string(), kMarkerFile);
    return std::nullopt;
}

Places ForThisProgram() {
    Places places;
    std::error_code ec;
    places.Executable = fs::read_symlink("/proc/self/exe", ec);
    // An empty path makes Choose skip both the installed and the source folder, leaving only the
    // override.
    if (ec) places.Executable.clear();
    places.InstalledRel = LIFTWELL_INSTALLED_CONTENT_REL;
    places.BuildDir = LIFTWELL_BUILD_DIR;
    places.SourceContent = LIFTWELL_CONTENT_DIR;
    return places;
}

}  // namespace Halvex::Core::ContentLocation
