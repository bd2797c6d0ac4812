#pragma once
// GameScriptRunner: plays a GameScript on a whole GameApplication headless, with a fixed frame
// step, as a player with one finger would: pointers go through the same path as the desktop's (posted
// to the World and delivered by the scene's EventSystem at the next frame's input), "press" first
// checks with ScreenProbe that the button is what a finger would meet at its centre, and "dump"
// writes a GameDump line. The wall clock is a ManualClock the runner moves with the frames it runs
// (one step of real time each) and by "clock +S", so a run from the same clock start writes the same
// records. Owns nothing; the application, the clock and the output belong to the caller.

#include <glm/glm.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/time/Time.h"
#include "game/flow/app/GameScript.h"

namespace Halvex::Tools {
class ManualClock;
}

namespace Halvex::Core {

class GameApplication;

class GameScriptRunner {
public:
    // Frames run after a finger lifts, so what the tap or press started shows in the next dump.
    static constexpr int kFramesAfterRelease = 5;

    // Ends the quit application and launches the game anew on the same data folder ("start").
    using Relauncher = std::function<GameApplication&()>;

    // `clock` is the application's wall clock; the runner moves it from where it stands now. Without
    // `relaunch` a script cannot start the game again after quitting it.
    GameScriptRunner(GameApplication& app, Tools::ManualClock& clock, std::ostream& out,
                     float step = Engine::kFixedStep, Relauncher relaunch = {});

    // Runs the commands in order and stops at the first that cannot run, returning "line N: why";
    // nullopt when every command ran.
    std::optional<std::string> Run(const GameScript& script);
    // Reads commands from `in` one line at a time and runs each as it arrives, for a driver that
    // decides the next command from the last dump. A bad line or a command that cannot run writes
    // {"refused": "line N: why"} to the output and the run goes on; the end of the input ends it.
    void RunInteractive(std::istream& in);
    // Runs one command; nullopt when it ran, else why it could not.
    std::optional<std::string> Execute(const GameScript::Command& command);

    // Runs `count` frames of the fixed step, moving the clock with them.
    void StepFrames(int count);
    // Game seconds the runner has played.
    double ElapsedSeconds() const { return static_cast<double>(_frames) * _step; }
    bool HasQuit() const { return _quit; }

private:
    enum class Phase { Down, Up };
    void Send(Phase phase, glm::vec2 screen);
    // A finger down at `screen`, a frame, the finger up, then kFramesAfterRelease frames.
    void Touch(glm::vec2 screen);
    // The clock at its start, moved by the frames played and every "clock +S".
    void SyncClock();
    std::optional<std::string> TapFloor(int index);
    // Execute, refusing every command but dump once the game has quit, and an exception as a refusal.
    std::optional<std::string> RunCommand(const GameScript::Command& command);

    GameApplication* _app;
    Tools::ManualClock& _clock;
    std::ostream& _out;
    float _step;
    std::chrono::system_clock::time_point _clockStart;
    std::chrono::system_clock::duration _clockMoved{0};
    int64_t _frames = 0;
    bool _quit = false;
    Relauncher _relaunch;
};

}  // namespace Halvex::Core
