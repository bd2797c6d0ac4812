#pragma once
// ScreenshotRunner: runs a session with the fixed frame step to the moment asked for and draws it
// offscreen. The loader: `Frames` frames after the start (30 when not given). The menu: `Frames`
// frames after the screens first show (a second when not given). Play: the level started as the
// player starts it (the camera frames it) and settled, then each tapped floor in turn, every move but
// the last waited out, then `Frames` frames after the last tap (or after the start without taps), or
// the last move waited out too. Completed, failed and revive: as play with every move waited out,
// then `Frames` frames after the level's end screen shows. With TutorialsDone the player's
// tutorials are marked done as soon as the game is ready, before anything is played or opened.
// Stateless; drawing needs a current GL context.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "render/RgbaImage.h"

namespace Liftwell::Render {
class Renderer;
class RenderTarget;
}  // namespace Liftwell::Render

namespace Liftwell::Desktop {

class GameSession;

// The moment a screenshot shows: the loader filling its bar, the main menu over the level, the
// level being played, the level's end screen (completed, failed, or the revive countdown), or a
// screen opened over the menu by name (GameSession::OpenScreen).
enum class ScreenshotStage { Loader, Menu, Play, Hint, Completed, Failed, Revive, Screen };

struct ScreenshotRequest {
    glm::ivec2 Size{1080, 1920};
    std::vector<int> Taps;
    std::optional<int> Frames;
    ScreenshotStage Stage = ScreenshotStage::Play;
    std::string Screen = {};     // the screen of ScreenshotStage::Screen
    bool TutorialsDone = false;  // the records' tutorials marked done once the game is ready
};

class ScreenshotRunner {
public:
    static constexpr double kMaxLoadSeconds = 30;
    static constexpr int kSamples = 4;  // the screenshot's multisampling

    // Advances the session as asked. Throws std::invalid_argument for a tap on a floor the level
    // lacks, std::runtime_error when the game does not get there in time.
    static void Advance(GameSession& session, const ScreenshotRequest& request);
    // Draws the session's current frame offscreen, with the HUD or without it. The World's screen
    // must have the request's size.
    static Liftwell::Render::RgbaImage Draw(GameSession& session, Liftwell::Render::Renderer& renderer,
                                            glm::ivec2 size, bool withHud = true);
    // The same into a frame made beforehand (of kSamples samples, as the one above makes), so its
    // making can overlap the game's start.
    static Liftwell::Render::RgbaImage Draw(GameSession& session, Liftwell::Render::Renderer& renderer,
                                            const Liftwell::Render::RenderTarget& target,
                                            bool withHud = true);
    // Sends the session's current frame to the graphics card, unread: the target's Read finishes
    // and reads it, and needs the session no more.
    static void Submit(GameSession& session, Liftwell::Render::Renderer& renderer,
                       const Liftwell::Render::RenderTarget& target, bool withHud = true);
    // Draws the session's current frame once into a few pixels of the same shape and multisampling,
    // unread, so the graphics driver prepares what drawing the full frame needs (a software
    // renderer compiles its shader variants at first use) while the full frame's buffers are made
    // on another thread. What the full frame then shows is unchanged.
    static void Prepare(GameSession& session, Liftwell::Render::Renderer& renderer, glm::ivec2 size,
                        bool withHud = true);
};

}  // namespace Liftwell::Desktop
