#pragma once
// Facing: the model rotation that turns a character towards a direction on the ground, the same
// way the plain characters turn to walk (minus the heading about the vertical axis).

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Halvex::Core {

inline glm::quat Facing(const glm::vec3& direction) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-12f) return {1, 0, 0, 0};
    float heading = std::atan2(direction.x, direction.z);
    return glm::angleAxis(-heading, glm::vec3(0, 1, 0));
}

}  // namespace Halvex::Core
