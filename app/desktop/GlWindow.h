#pragma once
// GlWindow: an SDL2 window with an OpenGL ES 3.0 context current on this thread, either shown
// (resizable, high-DPI aware, vsync, multisampled when the driver allows) or offscreen for
// screenshots, tests and benchmarks (SDL's "offscreen" driver through EGL and Mesa, else a hidden
// window on an X server such as Xvfb). Failures throw saying what to install or how to run.
// Owned by the front end, test or benchmark that draws; one at a time per process.

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace Liftwell::Desktop {

class GlSharedContext;

class GlWindow {
public:
    enum class Mode { Shown, Offscreen };

    struct Config {
        Mode WindowMode = Mode::Shown;
        std::string Title = "Liftwell";
        glm::ivec2 Size{540, 960};  // screen units; the drawable may have more pixels
        bool Vsync = true;
        int Samples = 4;  // multisampling of a shown window; offscreen frames bring their own
    };

    explicit GlWindow(const Config& config);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    void Swap();
    SDL_Window* Handle() const { return _window; }
    // A second context sharing this one's objects for another thread (see GlSharedContext); made on
    // this window's thread, which keeps this context current. Throws when the driver has none.
    std::unique_ptr<GlSharedContext> MakeSharedContext();
    const std::string& VideoDriver() const { return _driver; }
    // "OpenGL ES 3.2 Mesa … | llvmpipe …", for logs.
    std::string Description() const;

private:
    bool TryOpen(const Config& config, const char* driver, int samples, std::string& failure);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _driver;
};

}  // namespace Liftwell::Desktop
