#pragma once
// GlSharedContext: a second GL context in the share group of a GlWindow's, on a hidden window of its
// own, so that another thread can make GL objects (renderbuffers, textures, buffers) while the
// window's thread draws. Framebuffers and vertex arrays are not shared between contexts: the other
// thread makes only the objects they hold. Made and destroyed on the window's thread (the window
// must outlive it); current on at most one thread at a time.

struct SDL_Window;

namespace Liftwell::Desktop {

class GlSharedContext {
public:
    // Made while the window's context is current, which it leaves current. Throws saying why when the
    // driver gives no second context.
    GlSharedContext(SDL_Window* window, void* windowContext);
    ~GlSharedContext();
    GlSharedContext(const GlSharedContext&) = delete;
    GlSharedContext& operator=(const GlSharedContext&) = delete;

    // The context current on the calling thread for the binding's life, after which that thread
    // has no context (nor SDL's data for it). Objects made meanwhile are safe to use from the
    // window's context once the binding has ended (it finishes the context's commands first).
    class Binding {
    public:
        explicit Binding(GlSharedContext& context);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
    };

private:
    SDL_Window* _hidden = nullptr;
    void* _context = nullptr;
};

}  // namespace Liftwell::Desktop
