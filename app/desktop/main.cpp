// liftwell: the desktop front end. Plays the game in a window, or renders one frame offscreen to a
// PNG (--screenshot) for reviewers and tests. See DesktopOptions.cpp for the command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "CacheFolder.h"
#include "DesktopOptions.h"
#include "GameSession.h"
#include "GlSharedContext.h"
#include "GlWindow.h"
#include "ScreenshotRunner.h"
#include "WindowLoop.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLocation.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIScreenKinds.h"
#include "render/GlGraphicsDevice.h"
#include "render/PngFile.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/SpriteGallery.h"
#include "render/WidgetGallery.h"

namespace {

using namespace Liftwell::Desktop;

// A gallery is seen on its own over the level: the game's screens (its HUD, a lesson's caption and
// hand, the banner) are taken off before it is built.
void HideGameScreens(Engine::World& world) {
    std::vector<Engine::UI::Canvas*> canvases;
    for (const auto& root : world.Roots())
        for (Engine::UI::Canvas* canvas : root->GetComponentsInChildren<Engine::UI::Canvas>())
            canvases.push_back(canvas);
    for (Engine::UI::Canvas* canvas : canvases) canvas->GetNode().SetActive(false);
}

// The session moved on to the moment the screenshot shows, with the galleries and screen asked for
// built over it.
std::unique_ptr<GameSession> StartSession(const DesktopOptions& o) {
    std::unique_ptr<GameSession> session = MakeGameSession(o, o.Size, true);
    ScreenshotRequest request;
    request.Stage = o.Show == "loader"      ? ScreenshotStage::Loader
                    : o.Show == "menu"      ? ScreenshotStage::Menu
                    : o.Show == "play"      ? ScreenshotStage::Play
                    : o.Show == "hint"      ? ScreenshotStage::Hint
                    : o.Show == "completed" ? ScreenshotStage::Completed
                    : o.Show == "failed"    ? ScreenshotStage::Failed
                    : o.Show == "revive"    ? ScreenshotStage::Revive
                                            : ScreenshotStage::Screen;
    if (request.Stage == ScreenshotStage::Screen) request.Screen = o.Show;
    request.Size = o.Size;
    request.Taps = o.Taps;
    request.Frames = o.Frames;
    request.TutorialsDone = o.TutorialsDone;
    ScreenshotRunner::Advance(*session, request);
    if (o.Gallery || o.Sprites || !o.Screen.empty()) HideGameScreens(session->World());
    if (o.Gallery) Liftwell::Render::WidgetGallery::Build(session->World());
    if (!o.Screen.empty()) {
        // A screen asset over the level, built as the game builds its screens, given a second (or
        // the frames asked for) for its animations.
        namespace UI = Halvex::FrameworkUI;
        UI::UIScreenLibrary library(o.ContentDir);
        UI::UIComponentRegistry kinds = UI::HyperCasual::UIScreenKinds::Game();
        Engine::Node& screen =
            UI::UIScreenLoader(library, kinds).Load(o.Screen, session->World().CreateNode("Screens"));
        // Its components get the game's services as the game's own screens do (a flag widget its
        // country table).
        if (Engine::Container* scope = session->ScreenScope()) scope->InjectTree(screen);
        session->World().StepFrames(o.ScreenFrames);
    }
    return session;
}

int Screenshot(const DesktopOptions& o) {
    // Refuse an unwritable place before the game runs, not after.
    std::filesystem::path folder = std::filesystem::absolute(o.Screenshot).parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw std::invalid_argument("--screenshot: the folder '" + folder.string() + "' does not exist");
    std::future<void> written, gameGone;
    glm::ivec2 shot{};
    {
        // The game's start (content, screens, the frames up to the moment asked for) needs no graphics
        // card, so it runs beside the making of the window and the offscreen frame. Its errors still
        // come first, as they would were the two done in turn.
        std::future<std::unique_ptr<GameSession>> started =
            std::async(std::launch::async, [&o] { return StartSession(o); });
        // The fonts likewise; their errors after the window's.
        Liftwell::Render::RenderSettings renderSettings;
        renderSettings.GlyphCacheFolder = Liftwell::Desktop::CacheFolder();
        std::future<Liftwell::Render::GlyphAtlas> atlas = std::async(std::launch::async, [&renderSettings] {
            return Liftwell::Render::Renderer::MakeAtlas(renderSettings);
        });
        std::optional<GlWindow> window;
        // The full frame's buffers take a while to make on a software renderer; a second context
        // makes them on another thread while this one draws the frame once in a few pixels, which
        // has the driver prepare its shaders. Without a second context they are made here.
        std::unique_ptr<GlSharedContext> shared;
        std::future<Liftwell::Render::RenderTarget::Storage> storage;
        // The renderer is made while the game starts, and given the game's looks once it has them.
        std::optional<Liftwell::Render::Renderer> renderer;
        std::exception_ptr windowError;
        try {
            window.emplace(GlWindow::Config{GlWindow::Mode::Offscreen, "Liftwell", {64, 64}, false, 0});
            try {
                shared = window->MakeSharedContext();
            } catch (const std::runtime_error&) {
            }
            storage = std::async(shared ? std::launch::async : std::launch::deferred, [&o, &shared] {
                std::optional<GlSharedContext::Binding> bound;
                if (shared) bound.emplace(*shared);
                return Liftwell::Render::RenderTarget::MakeStorage(o.Size, ScreenshotRunner::kSamples);
            });
            renderer.emplace(nullptr, renderSettings, atlas.get());
        } catch (...) {
            windowError = std::current_exception();
        }
        std::unique_ptr<GameSession> session = started.get();
        if (windowError) std::rethrow_exception(windowError);
        renderer->UseLooks(session->Looks());
        // The sprite gallery's outlines are drawn on the graphics card, so it is built once there is one.
        std::unique_ptr<Liftwell::Render::GlGraphicsDevice> device;
        if (o.Sprites) {
            Engine::Camera* camera = session->Camera();
            if (!camera)
                throw std::runtime_error(
                    "--sprites: the game shows no camera to put the gallery in front of");
            device = std::make_unique<Liftwell::Render::GlGraphicsDevice>();
            Liftwell::Render::SpriteGallery::Build(session->World(), *camera, *device, renderer->Atlas());
        }
        const bool withHud = !o.Gallery && !o.Sprites && o.Screen.empty();
        if (shared) ScreenshotRunner::Prepare(*session, *renderer, o.Size, withHud);
        const Liftwell::Render::RenderTarget target(storage.get());
        ScreenshotRunner::Submit(*session, *renderer, target, withHud);
        // The game is taken down on a thread of its own while its frame is finished and read back,
        // unless its world holds textures of the graphics card; the file is encoded and written while
        // the renderer and the window are taken down.
        if (!device)
            gameGone =
                std::async(std::launch::async, [doomed = std::move(session)]() mutable { doomed.reset(); });
        Liftwell::Render::RgbaImage image = target.Read();
        shot = {image.Width, image.Height};
        written = std::async(std::launch::async, [&o, image = std::move(image)] {
            Liftwell::Render::PngFile::Write(o.Screenshot, image);
        });
    }
    if (gameGone.valid()) gameGone.get();
    written.get();
    std::printf("liftwell: wrote %s (%dx%d)\n", o.Screenshot.string().c_str(), shot.x, shot.y);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseDesktopOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "liftwell: %s\n", error.c_str());
        return 2;
    }
    if (options->Help) {
        std::fputs(kDesktopUsage, stdout);
        return 0;
    }
    for (const std::string& note : IgnoredOptions(*options))
        std::fprintf(stderr, "liftwell: %s\n", note.c_str());
    auto contentDir = Halvex::Core::ContentLocation::Choose(
        options->ContentDir, Halvex::Core::ContentLocation::ForThisProgram(), error);
    if (!contentDir) {
        std::fprintf(stderr, "liftwell: %s\n", error.c_str());
        return 2;
    }
    options->ContentDir = *contentDir;
    try {
        return options->Screenshot.empty() ? WindowLoop::Run(*options) : Screenshot(*options);
    } catch (const Halvex::Core::ContentError& e) {
        std::fprintf(stderr, "liftwell: %s\n", e.what());
        return 2;
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "liftwell: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "liftwell: %s\n", e.what());
        return 1;
    }
}
