/*
 * Plays parsed commands on a running application by queuing input on its World and stepping
 * frames, so that the game sees them as a player's input. Run and RunInteractive pass each command
 * to RunCommand, which guards the state and catches exceptions, and from there to Execute.
 * Commands that touch the screen end in Touch, which relies on Send and StepFrames. A refusal
 * travels back as text, and nullopt means the command ran. The frame count, the clock's start and
 * the time added by clock commands together fix the wall clock, and they carry on across a quit
 * and a new start.
 */
#include "game/flow/app/GameScriptRunner.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <istream>

#include "engine/app/Keyboard.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/ui/EventSystem.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/InputEventArgs.h"
#include "game/core/board/InputManager.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameDump.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/app/ScreenProbe.h"
#include "game/flow/app/UIScope.h"
#include "game/flow/services/hint/HintWorker.h"
#include "game/flow/services/time/ManualClock.h"

namespace Halvex::Core {

// The clock's present time becomes the fixed base for later settings, so time set on the clock by
// others after this point is overwritten at the next SyncClock.
GameScriptRunner::GameScriptRunner(GameApplication& app, Tools::ManualClock& clock, std::ostream& out,
                                   float step, Relauncher relaunch)
    : _app(&app),
      _clock(clock),
      _out(out),
      _step(step),
      _clockStart(clock.UtcNow()),
      _relaunch(std::move(relaunch)) {}

// The hint worker is looked up once for the whole batch. It is null while the application scope
// does not exist or is not built, and the frames then run without waiting.
void GameScriptRunner::StepFrames(int count) {
    Engine::World& world = _app->GetWorld();
    HintWorker* hints = AppLoader::_appScopeInstance && AppLoader::_appScopeInstance->IsBuilt()
                            ? AppLoader::_appScopeInstance->Scope().TryResolve<HintWorker>()
                            : nullptr;
    for (int i = 0; i < count; ++i) {
        // The hint's answers arrive on the frame after their question, however fast this machine.
        if (hints) hints->WaitUntilIdle();
        // The clock moves after the frame, so code running inside a frame still reads the time at
        // which the previous one ended.
        world.Step(_step);
        ++_frames;
        SyncClock();
    }
}

// Sets an absolute time, so a second call without a new frame changes nothing. With a step of
// 0.25, 8 frames and one "clock +60", the clock stands 62 seconds after its start.
void GameScriptRunner::SyncClock() {
    // From the frame count, not a sum of steps: no rounding builds up over a long run.
    auto played = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(ElapsedSeconds()));
    _clock.Set(_clockStart + _clockMoved + played);
}

// Only queues the event; nothing reaches the game until a frame is stepped. The position is in
// pixels of the actual screen, not in reference pixels.
void GameScriptRunner::Send(Phase phase, glm::vec2 screen) {
    Engine::World& world = _app->GetWorld();
    // As the desktop front end does: queued as the next frame's input, delivered by the scene's
    // event system (or, with none, straight to the gameplay input).
    world.Post([&world, phase, screen] {
        // Looked up when the event is delivered, not when it is queued, so it is the event system
        // present in that frame.
        if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Find(world)) {
            if (phase == Phase::Down)
                events->PointerDown(0, screen);
            else
                events->PointerUp(0, screen);
            return;
        }
        InputEventArgs args;
        args.PointerId = 0;
        args.ScreenPosition = screen;
        if (phase == Phase::Down)
            InputManager::OnPointerDownRawHandler(args);
        else
            InputManager::OnPointerUpRawHandler(args);
    });
}

// The frame between the two events lets the game see the finger down before it lifts. The release
// is delivered in the first of the following 1 + 5 frames, so a touch takes 7 frames in all.
void GameScriptRunner::Touch(glm::vec2 screen) {
    Send(Phase::Down, screen);
    StepFrames(1);
    Send(Phase::Up, screen);
    StepFrames(1 + kFramesAfterRelease);
}

// Needs an index of 0 or more, which GameScript::Parse ensures; only the upper end is checked
// here. Returns the reason without the command's name, which Execute puts in front.
std::optional<std::string> GameScriptRunner::TapFloor(int index) {
    GameManager* game = _app->Game();
    Level* level = game ? game->CurrentLevel() : nullptr;
    GameplayCamera* camera = _app->Camera();
    if (!level || !camera || !camera->GetCamera())
        return std::string("there is no level yet (the gameplay scene is not loaded: wait until it is)");
    int floors = static_cast<int>(level->Floors.size());
    if (index >= floors)
        return fmt::format("the level has floors 0 to {}; there is no floor {}", floors - 1, index);
    Floor* floor = level->Floors[static_cast<size_t>(index)];
    if (!floor || floor->Parts().empty() || !floor->Parts().front())
        return fmt::format("floor {} has no part to tap", index);
    // Aims at the centre of the floor's first part, so the tap follows the camera. The result is
    // already in screen pixels and goes to Touch without the scaling that "tap" needs.
    glm::vec3 point = camera->GetCamera()->WorldToScreenPoint(floor->Parts().front()->GetBounds().Center);
    const auto& screen = _app->GetWorld().GetScreen();
    // Depth is tested along with the edges, because a point behind the camera can still project to
    // an x and y inside the screen.
    if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > static_cast<float>(screen.Width()) ||
        point.y > static_cast<float>(screen.Height()))
        return fmt::format("floor {} is not on the screen (it is drawn at ({:.0f}, {:.0f}))", index, point.x,
                           point.y);
    Touch(glm::vec2(point));
    return std::nullopt;
}

// Uses the application at once, so _app must not be null; RunCommand checks that first and also
// turns exceptions into refusals, which a direct caller has to handle itself.
std::optional<std::string> GameScriptRunner::Execute(const GameScript::Command& c) {
    using Kind = GameScript::Kind;
    Engine::World& world = _app->GetWorld();
    switch (c.Type) {
        case Kind::Frames:
            StepFrames(c.Frames);
            return std::nullopt;
        // A step of 0.02 is held by a float as slightly less, so "wait 0.5" divides to just over
        // 25. Taking 1e-6 off before rounding up keeps that at 25 frames instead of 26.
        case Kind::Wait:
            // Whole frames covering at least the time asked for (a hair under a frame is one frame).
            StepFrames(static_cast<int>(std::ceil(c.Seconds / _step - 1e-6)));
            return std::nullopt;
        case Kind::Tap: {
            const auto& screen = world.GetScreen();
            // Each axis is scaled by itself, so on a 540 x 960 screen "tap 540 200" lands at (270,
            // 100).
            glm::vec2 scale(static_cast<float>(screen.Width()) / GameScript::kReferenceWidth,
                            static_cast<float>(screen.Height()) / GameScript::kReferenceHeight);
            Touch(c.Point * scale);
            return std::nullopt;
        }
        // The probe gives either a point, touched as it is, or the reason in `why`. Without a
        // screens scope it is handed null.
        case Kind::Press: {
            UIScope* screens = _app->Screens();
            std::string why;
            auto point =
                ScreenProbe(screens ? &screens->Loaded() : nullptr).PressPoint(world, c.View, c.Field, why);
            if (!point) return fmt::format("press {}.{} refused: {}", c.View, c.Field, why);
            Touch(*point);
            return std::nullopt;
        }
        case Kind::Key:
            // Queued as the next frame's input, as the front ends do; that frame delivers it.
            Engine::PostKeyDown(world, c.Key);
            StepFrames(1);
            return std::nullopt;
        case Kind::Floor:
            if (auto why = TapFloor(c.Floor)) return fmt::format("floor {} refused: {}", c.Floor, *why);
            return std::nullopt;
        // The test comes before each frame, so a level already at rest costs no frames. With a
        // step of 0.25 the limit is 240 frames.
        case Kind::Settle: {
            // Runs until the current level waits for the next tap (or there is no level to wait
            // for); a level still moving after the limit is a refusal, so a driver knows.
            const int limit = static_cast<int>(std::ceil(GameScript::kMaxSettleSeconds / _step));
            for (int i = 0; i < limit; ++i) {
                // Fetched anew on each pass, because the frame just run may have changed the level
                // or ended the scene.
                GameManager* game = _app->Game();
                Level* level = game ? game->CurrentLevel() : nullptr;
                if (!level || ScenarioRunner::IsIdle(*level)) return std::nullopt;
                StepFrames(1);
            }
            return fmt::format("settle: the level was still moving after {} s",
                               GameScript::kMaxSettleSeconds);
        }
        // Adds to the moved time without running a frame, so the game notices the jump only when
        // it next reads the clock.
        case Kind::Clock:
            _clockMoved += std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(c.Seconds));
            SyncClock();
            return std::nullopt;
        case Kind::Focus:
            world.SendApplicationFocus(c.On);
            return std::nullopt;
        // The pointer to the application is kept, since a later dump still reads from it.
        case Kind::Quit:
            _app->Quit();
            _quit = true;
            return std::nullopt;
        case Kind::Start:
            // Repeats the parser's rule for callers that hand a command straight to Execute.
            if (!_quit) return std::string("start: the game is running; quit it first");
            if (!_relaunch) return std::string("start: this runner cannot start the game again");
            // A new launch on the same data folder; the wall clock goes on from where it stands.
            _app = nullptr;  // the old application is gone even when the new one fails to start
            // If the launch throws, _app stays null and _quit stays true, and RunCommand refuses
            // what follows. `world` above refers to the old application and must not be used from
            // here on.
            _app = &_relaunch();
            _quit = false;
            return std::nullopt;
        case Kind::Dump:
            // Flushed at once, so a driver waiting on a pipe gets the line before it sends its
            // next command.
            _out << GameDump::Line(*_app).dump() << "\n" << std::flush;
            return std::nullopt;
    }
    return std::string("unknown command");
}

std::optional<std::string> GameScriptRunner::RunCommand(const GameScript::Command& command) {
    using Kind = GameScript::Kind;
    // Needed besides the parser's check because RunInteractive parses each line alone, and the
    // parser then knows nothing of a quit on an earlier line.
    if (_quit && command.Type != Kind::Dump && command.Type != Kind::Clock && command.Type != Kind::Start)
        return fmt::format("{}: the game has quit", command.Text);
    try {
        // Reached after a failed start, when dump, clock and start pass the test above but have no
        // application to work on.
        if (!_app) return fmt::format("{}: the game did not start again", command.Text);
        return Execute(command);
    } catch (const std::exception& e) {
        return fmt::format("{} stopped the game: {}", command.Text, e.what());
    }
}

std::optional<std::string> GameScriptRunner::Run(const GameScript& script) {
    for (const GameScript::Command& command : script.Commands())
        if (auto refused = RunCommand(command)) return fmt::format("line {}: {}", command.Line, *refused);
    return std::nullopt;
}

void GameScriptRunner::RunInteractive(std::istream& in) {
    // Built as JSON so that quotes in the reason are escaped and the refusal stays on one line.
    auto refuse = [this](const std::string& why) {
        _out << nlohmann::json{{"refused", why}}.dump() << "\n" << std::flush;
    };
    std::string text;
    // Counts blank and comment lines too, so the number matches the driver's own count of lines
    // sent.
    for (int line = 1; std::getline(in, text); ++line) {
        std::string error;
        std::optional<GameScript> one = GameScript::Parse(text, error);
        if (!one) {
            // The parser numbers the one line it saw as line 1.
            refuse(fmt::format("line {}: {}", line, error.substr(error.find(": ") + 2)));
            continue;
        }
        // A single line holds at most one command; a blank one holds none and writes nothing.
        for (const GameScript::Command& command : one->Commands())
            if (auto refused = RunCommand(command)) refuse(fmt::format("line {}: {}", line, *refused));
        _out << std::flush;
    }
}

}  // namespace Halvex::Core
