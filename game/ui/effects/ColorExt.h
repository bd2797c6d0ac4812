#pragma once
// ColorExt: colours between floats (0 … 1) and 8-bit channels, as a texture or a particle stores
// them: each channel rounds to the nearest step, ties to even (0.5 × 255 = 127.5 gives 128, and
// 2.5 / 255 gives 2). Free functions; they own nothing.

#include <cstdint>

#include <glm/glm.hpp>

namespace Halvex::Tools::ColorExt {

glm::u8vec4 ToColor32(const glm::vec4& color);
glm::vec4 FromColor32(const glm::u8vec4& color);
// The colour as 8-bit channels would keep it.
inline glm::vec4 Quantize(const glm::vec4& color) {
    return FromColor32(ToColor32(color));
}

}  // namespace Halvex::Tools::ColorExt
