/*
 * Turns the first pending GL error into an exception that carries its name and hex code, so that a
 * value ErrorName does not list can still be identified.
 */
#include "render/detail/Gl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Liftwell::Render::detail {

namespace {
const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "unknown GL error";
    }
}
}  // namespace

void CheckGl(const char* step) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    // Several error flags can be pending at once; the rest are cleared so that a later check does
    // not blame its own step.
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::runtime_error(
        fmt::format("OpenGL ES error {} (0x{:04X}) during {}", ErrorName(error), error, step));
}

}  // namespace Liftwell::Render::detail
