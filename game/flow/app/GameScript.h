#pragma once
// GameScript: the commands of a headless game script, one a line, parsed before anything runs so
// a typo on line 40 is reported before line 1 plays:
//
//     wait 3                         # let the loader reach the menu
//     press UIMainMenuView._playButton
//     floor 1                        # tap where floor 1 is drawn
//     settle                         # until the cabin and every walker rest (at most 60 s)
//     tap 540 200                    # reference pixels (1080 x 1920), origin bottom-left
//     key space                      # a key pressed and let go
//     frames 30
//     clock +86400                   # move the wall clock a day on
//     focus off
//     dump
//     quit
//     start                          # launch the game again on the same records
//
// Blank lines and "#" comments (whole lines or after a command) are allowed. Only "dump", "clock"
// (time passing while the game is closed) and "start" may follow "quit": the game has stopped. A plain value
// owned by whoever parsed it.

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Keyboard.h"

namespace Halvex::Core {

class GameScript {
public:
    // Limits that keep a typo from running for hours: an hour of frames, an hour of waiting, and
    // ten years of clock in one move.
    static constexpr int kMaxFrames = 60 * 60 * 60;
    static constexpr double kMaxWaitSeconds = 60 * 60;
    static constexpr double kMaxClockSeconds = 10.0 * 366 * 24 * 60 * 60;
    // How long "settle" runs frames at the most before it gives up.
    static constexpr double kMaxSettleSeconds = 60;
    // The reference resolution taps are written in.
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    enum class Kind { Frames, Wait, Tap, Press, Key, Floor, Clock, Focus, Quit, Dump, Settle, Start };

    struct Command {
        Kind Type = Kind::Dump;
        int Line = 0;                          // 1-based line of the script
        int Frames = 0;                        // frames
        double Seconds = 0;                    // wait; clock (how far forward)
        glm::vec2 Point{0};                    // tap, in reference pixels
        std::string View;                      // press: the view's class name
        std::string Field;                     // press: the view's field holding the button
        int Floor = 0;                         // floor: the floor index, 0 at the bottom
        Engine::Key Key = Engine::Key::Space;  // key
        bool On = false;                       // focus
        std::string Text;                      // the command as written, for messages
    };

    // Parses the script; on a fault returns nullopt with `error` as "line N: what is wrong".
    static std::optional<GameScript> Parse(std::string_view text, std::string& error);
    // Reads and parses a file; a file that cannot be read is a fault naming it.
    static std::optional<GameScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<Command>& Commands() const { return _commands; }

    // "frames, wait, tap, press, key, floor, settle, clock, focus, quit, start, dump", for messages.
    static const char* CommandNames();

private:
    std::vector<Command> _commands;
};

}  // namespace Halvex::Core
