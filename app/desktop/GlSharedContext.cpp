#include "GlSharedContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Liftwell::Desktop {

GlSharedContext::GlSharedContext(SDL_Window* window, void* windowContext) {
    // Two threads may not hold one window's surface at once, so the second context gets a window of
    // its own: the smallest, never shown.
    _hidden = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (_hidden) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        _context = SDL_GL_CreateContext(_hidden);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    }
    const std::string failure = _context ? "" : SDL_GetError();
    // Making a context makes it current; the window's goes back to its thread either way.
    SDL_GL_MakeCurrent(window, windowContext);
    if (!_context) {
        if (_hidden) SDL_DestroyWindow(_hidden);
        throw std::runtime_error("no second OpenGL ES context sharing the window's: " + failure);
    }
}

GlSharedContext::~GlSharedContext() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_hidden);
}

GlSharedContext::Binding::Binding(GlSharedContext& context) {
    if (SDL_GL_MakeCurrent(context._hidden, context._context) != 0) {
        const std::string failure = SDL_GetError();
        SDL_TLSCleanup();
        throw std::runtime_error("cannot use the second OpenGL ES context: " + failure);
    }
}

GlSharedContext::Binding::~Binding() {
    glFinish();
    SDL_GL_MakeCurrent(nullptr, nullptr);
    // SDL keeps the current context per thread in data it frees only for threads it started itself.
    SDL_TLSCleanup();
}

}  // namespace Liftwell::Desktop
