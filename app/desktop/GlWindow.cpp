/*
 * Opens an SDL window with an OpenGL ES context by trying a list of video drivers until one works.
 * The constructor chooses the candidates and collects the reason each one failed, then throws them
 * all together if none is left. TryOpen makes one complete attempt, from starting SDL to a current
 * context, and undoes it on failure so that the next attempt starts afresh. Close serves both a
 * failed attempt and the destructor, so it has to accept a half-built window. The remaining
 * methods query or use the window and context left by the successful attempt.
 */
#include "GlWindow.h"

#include "GlSharedContext.h"

#define SDL_MAIN_HANDLED
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Liftwell::Desktop {

namespace {
// Mesa keeps some driver state until its libraries are unloaded at exit, after which the leak
// checker of sanitizer builds can no longer see who holds it and reports it lost. Keeping the
// loaded driver libraries for the life of the process keeps that state reachable, so leaks of our
// own stay the only ones reported.
void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name, which matches neither pattern below.
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            // RTLD_NOLOAD loads nothing new; with RTLD_NODELETE it only marks a library that is
            // already in memory as never to be unloaded.
            if (name.find("/dri/") != std::string::npos || name.find("mesa") != std::string::npos)
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero continues the walk; any other value would end it at the first library.
            return 0;
        },
        nullptr);
}
}  // namespace

GlWindow::GlWindow(const Config& config) {
    SDL_SetMainReady();
    std::string failures;
    std::vector<const char*> drivers;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // An empty variable counts as unset. In the lists below a null entry leaves the choice to SDL.
    if (chosen && *chosen)
        drivers.push_back(chosen);  // the user's choice, and only that
    else if (config.WindowMode == Mode::Offscreen)
        drivers = {"offscreen", nullptr};
    else
        drivers = {nullptr};

    for (const char* driver : drivers) {
        // Offscreen attempts start at 0 samples, so the retry below is skipped for them.
        int samples = config.WindowMode == Mode::Shown ? config.Samples : 0;
        std::string failure;
        if (TryOpen(config, driver, samples, failure)) return;
        // Multisampling is a wish: try again without it before giving up on this driver.
        if (samples > 0 && TryOpen(config, driver, 0, failure)) return;
        // After two attempts on one driver, only the second one's reason is reported, because
        // TryOpen overwrites it.
        failures += fmt::format("\n  video driver '{}': {}", driver ? driver : "default", failure);
    }
    if (config.WindowMode == Mode::Offscreen)
        throw std::runtime_error("no OpenGL ES 3.0 context for offscreen drawing:" + failures +
                                 "\nInstall the Debian packages libgl1-mesa-dri, libegl-dev and libgles-dev "
                                 "(scripts/setup-deps), or run "
                                 "under a virtual display: xvfb-run -a liftwell --screenshot OUT.png");
    throw std::runtime_error("cannot open the game window with OpenGL ES 3.0:" + failures +
                             "\nWithout a display, take a screenshot instead: liftwell --screenshot OUT.png");
}

bool GlWindow::TryOpen(const Config& config, const char* driver, int samples, std::string& failure) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver ? driver : "");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // The message is copied before the cleanup, which can clear or replace it.
        failure = SDL_GetError();
        SDL_Quit();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a window must be seen.
    const std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (config.WindowMode == Mode::Shown && (current == "offscreen" || current == "dummy")) {
        failure = "no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
        SDL_Quit();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= config.WindowMode == Mode::Shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(config.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.Size.x, config.Size.y, flags);
    if (!_window) {
        failure = SDL_GetError();
        Close();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        failure = SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    // Nobody watches a hidden window, so offscreen swaps do not wait for the display even when
    // Vsync is true.
    if (config.WindowMode == Mode::Shown && config.Vsync)
        SDL_GL_SetSwapInterval(1);
    else
        SDL_GL_SetSwapInterval(0);
    _driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "unknown";
    // This has to follow the context's creation, by which time the driver's libraries are loaded
    // and can be found.
    PinGraphicsDrivers();
    return true;
}

// The context goes before its window. Clearing both pointers keeps a later attempt or the
// destructor from freeing them twice.
void GlWindow::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    _context = nullptr;
    _window = nullptr;
    SDL_Quit();
}

GlWindow::~GlWindow() {
    Close();
}

// Pixels, not screen units: at a display scale of 2, a 540 × 960 window gives 1080 × 1920.
glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::WindowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

std::unique_ptr<GlSharedContext> GlWindow::MakeSharedContext() {
    return std::make_unique<GlSharedContext>(_window, _context);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

std::string GlWindow::Description() const {
    auto text = [](GLenum name) {
        // The result is null when no context is current, and a std::string must not be built from
        // null.
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " | " + text(GL_RENDERER) + " | video driver " + _driver;
}

}  // namespace Liftwell::Desktop
