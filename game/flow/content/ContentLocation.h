#pragma once
// ContentLocation: where a program of the game finds its content folder. In order: the folder the
// command line names (--content-dir); the installed folder beside the executable
// (<prefix>/bin/liftwell reads <prefix>/share/liftwell); and, for a program inside the build tree
// it was built in, the source tree's content/. An installed program never reads the checkout it
// was built from. Free functions; they own nothing.

#include <filesystem>
#include <optional>
#include <string>

namespace Halvex::Core::ContentLocation {

// What the choice depends on; ForThisProgram() fills it from the running program.
struct Places {
    std::filesystem::path Executable;     // absolute path of the running program
    std::filesystem::path InstalledRel;   // from the executable's folder to the installed content
    std::filesystem::path BuildDir;       // the build tree the program was built in
    std::filesystem::path SourceContent;  // the source tree's content/
};

// The file whose presence marks a content folder.
inline constexpr const char* kMarkerFile = "settings/game.json";

// The content folder (absolute), or nullopt with `error` naming where it looked and the fix.
std::optional<std::filesystem::path> Choose(const std::filesystem::path& overrideDir, const Places& places,
                                            std::string& error);

// The places of the running program (/proc/self/exe) as built.
Places ForThisProgram();

}  // namespace Halvex::Core::ContentLocation
