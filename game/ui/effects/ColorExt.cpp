#include "game/ui/effects/ColorExt.h"

#include <algorithm>
#include <cmath>

namespace Halvex::Tools::ColorExt {

glm::u8vec4 ToColor32(const glm::vec4& color) {
    glm::u8vec4 out;
    for (int i = 0; i < 4; ++i) {
        // rint rounds ties to even in the default rounding mode.
        float v = std::rint(std::clamp(color[i], 0.0f, 1.0f) * 255.0f);
        out[i] = static_cast<uint8_t>(v);
    }
    return out;
}

glm::vec4 FromColor32(const glm::u8vec4& color) {
    return glm::vec4(color) / 255.0f;
}

}  // namespace Halvex::Tools::ColorExt
