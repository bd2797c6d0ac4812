/*
 * Brings a game session to a requested moment in fixed steps, then draws it into an offscreen
 * target. Advance is one path with early exits: the loader leaves before the game is ready, the
 * menu and opened screens leave before play begins, and the other stages start the level, play the
 * taps and then wait for whatever they show. Each wait has a time limit, and exceeding it throws
 * instead of giving a picture of the wrong moment. Drawing is separate: Submit issues the frame,
 * the Draw overloads also read it back, and Prepare submits a tiny one whose pixels are never
 * read.
 */
#include "ScreenshotRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "GameSession.h"
#include "engine/app/Screen.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/TowerElevator.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScenarioRunner.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace Liftwell::Desktop {

using namespace Halvex;

namespace {
constexpr float kStep = Engine::kFixedStep;
constexpr double kSettleSeconds = 600;  // the scenario runner's bound for one move
constexpr double kZoomSeconds = 0.75;   // the camera's zoom when play starts, and a little more
constexpr double kTurnSeconds = 0.6;    // walkers turn back to the front after arriving
constexpr int kLoaderFrames = 30;       // the bar about a sixth full
constexpr int kMenuFrames = 60;         // the menu's entrance played out
constexpr int kCompletedFrames = 120;   // the payout counted up
constexpr int kFailedFrames = 60;       // the screen's entrance played out
constexpr int kReviveFrames = 150;      // the decline button has come
constexpr double kEndScreenSeconds = 10;

// Sends the first elevator of a kind the player drives and returns at once, without waiting for it
// to arrive. The floor indexes level.Floors directly, so the caller must have checked its range.
void SendCabin(Core::Level& level, int floor) {
    for (Core::Elevator* e : level.Elevators)
        if (dynamic_cast<Core::SimpleElevator*>(e) || dynamic_cast<Core::TowerElevator*>(e) ||
            dynamic_cast<Core::ChestElevator*>(e)) {
            e->MoveTo(level.Floors[static_cast<size_t>(floor)]);
            return;
        }
    throw std::runtime_error("the level has no cabin the player drives, so --taps cannot send it anywhere");
}
}  // namespace

void ScreenshotRunner::Advance(GameSession& session, const ScreenshotRequest& request) {
    Engine::World& world = session.World();
    // This stage must not wait for readiness, since by then the loader would be over.
    if (request.Stage == ScreenshotStage::Loader) {
        world.StepFrames(request.Frames.value_or(kLoaderFrames), kStep);
        return;
    }
    // The revive countdown belongs to the bonus levels: the gameplay scene, built on a later frame,
    // plays their sequence.
    if (request.Stage == ScreenshotStage::Revive)
        Core::GameManager::Sequence = Core::LevelSequenceName::Bonus;
    if (!world.StepUntil([&] { return session.IsReady(); }, kMaxLoadSeconds, kStep))
        throw std::runtime_error(
            fmt::format("the game showed no level within {} s of starting", kMaxLoadSeconds));
    if (request.TutorialsDone) session.FinishTutorials();
    if (request.Stage == ScreenshotStage::Menu) {
        world.StepFrames(request.Frames.value_or(kMenuFrames), kStep);
        return;
    }
    // The menu's entrance plays out before the screen is opened; the requested frames count from
    // the opening.
    if (request.Stage == ScreenshotStage::Screen) {
        world.StepFrames(kMenuFrames, kStep);
        if (!session.OpenScreen(request.Screen))
            throw std::runtime_error(fmt::format("the game has no {} screen to open", request.Screen));
        world.StepFrames(request.Frames.value_or(kMenuFrames), kStep);
        return;
    }
    Core::Level* level = session.CurrentLevel();
    const int floors = static_cast<int>(level->Floors.size());
    // All taps are checked before play starts, so a bad list fails before any move is made. With 5
    // floors, tap 4 passes and tap 5 throws.
    for (int tap : request.Taps)
        if (tap >= floors)
            throw std::invalid_argument(
                fmt::format("--taps: floor {} does not exist; this level has {} floors (0 … {})", tap, floors,
                            floors - 1));

    session.BeginPlay();
    // The level may report its start only a frame after BeginPlay, hence a wait rather than a
    // single check.
    if (!world.StepUntil([&] { return level->IsStarted(); }, 5, kStep))
        throw std::runtime_error("the level did not start on the first touch");
    Core::ScenarioRunner runner(world, *level, kStep);
    // The camera's zoom gets its own fixed time before the wait for the runner to become idle.
    world.StepSeconds(kZoomSeconds, kStep);
    if (!world.StepUntil([&] { return runner.Idle(); }, kSettleSeconds, kStep))
        throw std::runtime_error("the start of the level did not settle");

    // A hint is asked once the taps have all ended; its frames come after the answer.
    const bool hint = request.Stage == ScreenshotStage::Hint;
    // Loader, Menu and Screen have already returned, so this is true for exactly Completed, Failed
    // and Revive.
    const bool endScreen = request.Stage != ScreenshotStage::Play && !hint;
    // Without taps, the frames count from the settled start. End screens and hints use them later,
    // counted from their own moment.
    if (request.Taps.empty() && request.Frames && !endScreen && !hint)
        world.StepFrames(*request.Frames, kStep);
    for (size_t i = 0; i < request.Taps.size(); ++i) {
        // Only Play can cut its last move short; the other stages wait for every move to end.
        const bool last = i + 1 == request.Taps.size() && !endScreen && !hint;
        // The runner's Tap waits for the move to end, so a picture taken during a move bypasses
        // it. Taps 2 and 0 with 10 frames wait out the trip to floor 2, send the cabin to floor 0
        // and stop 10 frames later.
        if (last && request.Frames) {
            SendCabin(*level, request.Taps[i]);
            world.StepFrames(*request.Frames, kStep);
            return;
        }
        if (!runner.Tap(request.Taps[i]))
            throw std::runtime_error(fmt::format("the move to floor {} did not end", request.Taps[i]));
    }
    if (endScreen) {
        // Revive is not a completed level, so it waits for the level-failed screen just as Failed
        // does.
        const bool completed = request.Stage == ScreenshotStage::Completed;
        if (!world.StepUntil([&] { return session.IsLevelEndShown(completed); }, kEndScreenSeconds, kStep))
            throw std::runtime_error(fmt::format(
                "the level-{} screen did not show within {} s of the last tap; give --taps that {} the level",
                completed ? "completed" : "failed", kEndScreenSeconds, completed ? "win" : "fail"));
        const int frames = request.Stage == ScreenshotStage::Completed ? kCompletedFrames
                           : request.Stage == ScreenshotStage::Failed  ? kFailedFrames
                                                                       : kReviveFrames;
        world.StepFrames(request.Frames.value_or(frames), kStep);
        return;
    }
    if (request.Stage == ScreenshotStage::Hint) {
        if (!session.PressHint()) throw std::runtime_error("this session has no hint button to press");
        // Frame by frame, each after the search has answered: the answer then comes on the same frame
        // on every machine, and so does the picture.
        if (!world.StepUntil(
                [&] {
                    session.WaitForHints();
                    return session.IsHintShown();
                },
                kSettleSeconds, kStep))
            throw std::runtime_error(
                "the hint did not answer (a lesson on screen hides the hint: add --tutorials-done on the "
                "first level)");
        world.StepFrames(request.Frames.value_or(kMenuFrames), kStep);
        return;
    }
    // Only Play gets here. Given frames were already stepped above, so the turning time is added
    // only when none were asked for.
    if (!request.Frames) world.StepSeconds(kTurnSeconds, kStep);
}

// The target lives only for this call; the returned image holds the pixels that were read from it.
Liftwell::Render::RgbaImage ScreenshotRunner::Draw(GameSession& session, Liftwell::Render::Renderer& renderer,
                                                   glm::ivec2 size, bool withHud) {
    Liftwell::Render::RenderTarget target(size, kSamples);
    return Draw(session, renderer, target, withHud);
}

void ScreenshotRunner::Submit(GameSession& session, Liftwell::Render::Renderer& renderer,
                              const Liftwell::Render::RenderTarget& target, bool withHud) {
    const glm::ivec2 size = target.Size();
    Engine::Camera* camera = session.Camera();
    target.Bind();
    Liftwell::Render::HudModel hud = withHud ? session.Hud() : Liftwell::Render::HudModel{};
    // While the game is loading there is no camera, so the frame is drawn without the scene.
    if (camera)
        renderer.DrawFrame(session.World(), *camera, size, &hud);
    else
        renderer.DrawWithoutScene(session.World(), size, hud);
}

Liftwell::Render::RgbaImage ScreenshotRunner::Draw(GameSession& session, Liftwell::Render::Renderer& renderer,
                                                   const Liftwell::Render::RenderTarget& target,
                                                   bool withHud) {
    Submit(session, renderer, target, withHud);
    return target.Read();
}

void ScreenshotRunner::Prepare(GameSession& session, Liftwell::Render::Renderer& renderer, glm::ivec2 size,
                               bool withHud) {
    // At most 32 pixels on the longer side.
    const int longer = std::max(size.x, size.y);
    // Multiplying before dividing keeps the integer ratio: 1080 × 1920 gives 18 × 32, whereas 1080
    // / 1920 alone would be 0. The minimum of 1 keeps a very thin shape drawable: 4000 × 100 gives
    // 32 × 1, not 32 × 0.
    const glm::ivec2 few = glm::max(glm::ivec2(1), size * 32 / std::max(longer, 1));
    const Liftwell::Render::RenderTarget target(few, kSamples);
    Submit(session, renderer, target, withHud);
    // Nothing reads this target, so the flush is what hands the commands to the driver, without
    // waiting for them to finish.
    glFlush();
}

}  // namespace Liftwell::Desktop
