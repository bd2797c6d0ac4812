/*
 * Opens a window, starts a game session sized to it and repeats one cycle until the game ends:
 * drain the events, step the world, draw, swap. Events go in before the step, so a touch acts in
 * the frame that follows it, and the HUD is read after the step, so it matches the scene drawn
 * with it. The locals are made in order of need and destroyed in reverse: the renderer goes before
 * the session, and the window last.
 */
#include "WindowLoop.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CacheFolder.h"
#include "GameSession.h"
#include "GlWindow.h"
#include "KeyboardInput.h"
#include "OpenAlBackend.h"
#include "PointerInput.h"
#include "engine/app/Application.h"
#include "engine/app/Haptics.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "render/Renderer.h"

namespace Liftwell::Desktop {

int WindowLoop::Run(const DesktopOptions& options) {
    GlWindow::Config config;
    config.Size = options.WindowSize;
    GlWindow window(config);
    Engine::Log::Infof("liftwell: {}", window.Description());
    std::unique_ptr<GameSession> session = MakeGameSession(options, window.DrawableSize(), false);
    Engine::World& world = session->World();
    world.SetAudio(OpenAlBackend::Open());
    // A desktop has no vibration motor: the pulses the game asks for are only logged.
    world.GetHaptics().SetDevice([](Engine::HapticType type) {
        Engine::Log::Debug(std::string("haptics: ") + Engine::ToString(type) + " (no motor here)");
    });
    world.GetApplication().SetUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    Liftwell::Render::RenderSettings renderSettings;
    renderSettings.GlyphCacheFolder = Liftwell::Desktop::CacheFolder();
    Liftwell::Render::Renderer renderer(session->Looks(), renderSettings);
    PointerInput input(world);
    KeyboardInput keys(world);

    // Taken once loading is over, so the first step does not include the time spent building the
    // session.
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        glm::ivec2 windowSize = window.WindowSize(), drawable = window.DrawableSize();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                // The remaining events are still drained; the check after the poll loop ends the
                // game without another step.
                running = false;
            } else if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SendApplicationFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SendApplicationFocus(false);
            } else if (!keys.Handle(e)) {
                input.Handle(e, windowSize, drawable);
            }
        }
        if (!running) break;

        Uint64 now = SDL_GetPerformanceCounter();
        // A stall of 0.35 s steps the game by 0.1 s. The other 0.25 s is dropped, not caught up,
        // because the next frame is measured from now.
        float dt = std::clamp(static_cast<float>(static_cast<double>(now - last) / frequency), 0.0f,
                              kMaxFrameSeconds);
        last = now;
        if (world.GetScreen().Width() != drawable.x || world.GetScreen().Height() != drawable.y)
            world.GetScreen().SetSize(drawable.x, drawable.y);
        world.Step(dt);
        if (world.GetApplication().QuitRequested()) break;

        Liftwell::Render::HudModel hud = session->Hud();
        if (Engine::Camera* camera = session->Camera()) {
            renderer.DrawFrame(world, *camera, drawable, &hud);
        } else {
            renderer.DrawWithoutScene(world, drawable, hud);
        }
        window.Swap();
    }
    // Both breaks lead here, the closed window and the game's own request; an exception from the
    // loop skips it.
    session->Quit();
    return 0;
}

}  // namespace Liftwell::Desktop
