#pragma once
// QuadraticBezier: the point at t of the curve from `start` through the pull of `control` to `end`:
// start (1 - t)² + control 2t(1 - t) + end t². The flights' arc. Pure.

#include <glm/glm.hpp>

namespace Halvex::FrameworkUI::detail {

constexpr glm::vec2 QuadraticBezier(glm::vec2 start, glm::vec2 control, glm::vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

}  // namespace Halvex::FrameworkUI::detail
