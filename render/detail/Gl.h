#pragma once
// The one place the renderer reaches OpenGL ES 3.0 (the same header serves WebGL2 builds), and a
// check that turns a pending GL error into an exception naming the step that caused it.

#include <GLES3/gl3.h>

namespace Liftwell::Render::detail {

// Throws std::runtime_error naming `step` and the GL error when one is pending.
void CheckGl(const char* step);

}  // namespace Liftwell::Render::detail
