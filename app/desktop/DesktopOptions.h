#pragma once
// DesktopOptions: the command line of liftwell, parsed without side effects so every fault is
// reported before a window opens. Plain value owned by main.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/flow/services/lang/Language.h"

namespace Liftwell::Desktop {

struct DesktopOptions {
    std::optional<int> Level;                    // main-line index: 0 is "LEVEL 01"; wraps past the catalogue
    std::filesystem::path LevelFile;             // one level file on its own, without the game around it
    std::filesystem::path DataDir;               // the player's records; empty for the default folder
    std::filesystem::path ContentDir;            // empty: installed share/liftwell, or the source tree's
    std::filesystem::path Screenshot;            // non-empty: render offscreen to this PNG and exit
    std::optional<int> Frames;                   // frames to run after the last tap (screenshots)
    std::vector<int> Taps;                       // floor indices, 0 the bottom floor (screenshots)
    glm::ivec2 Size{1080, 1920};                 // screenshot pixels
    glm::ivec2 WindowSize{540, 960};             // window size in screen units (points)
    std::string Screen;                          // screenshots: this screen asset over the level, no HUD
    int ScreenFrames = 60;                       // frames to run once the screen asset is built (1 s)
    std::optional<Halvex::Lang::Language> Lang;  // switched to after the start (English without it)
    bool Gallery = false;                        // screenshots: the widget gallery over the level, no HUD
    bool Sprites = false;                        // screenshots: the sprite gallery over the level, no HUD
    bool TutorialsDone = false;                  // screenshots: records whose tutorials are all done
    std::string Show = "play";                   // screenshots: "loader", "menu" or "play"
    bool Help = false;
};

// Parses argv (without the program name); on a fault returns nullopt with `error` saying what is
// wrong and how to write it.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error);

// Options that were given but change nothing in this run, each as a line to tell the user.
std::vector<std::string> IgnoredOptions(const DesktopOptions& options);

extern const char* kDesktopUsage;

}  // namespace Liftwell::Desktop
