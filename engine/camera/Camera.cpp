/*
 * Converts between world, camera and pixel space, with pixels counted from the bottom left. The
 * point conversions work from the field of view and aspect directly instead of using
 * ProjectionMatrix, so a change to the projection must be made in both places.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

float Camera::Aspect() const {
    return GetWorld().GetScreen().Aspect();
}

glm::vec2 Camera::ScreenSize() const {
    const Screen& s = GetWorld().GetScreen();
    return {static_cast<float>(s.Width()), static_cast<float>(s.Height())};
}

glm::mat4 Camera::ViewMatrix() const {
    // Camera space keeps the node's axes: +x right, +y up, +z forward.
    const Node& n = GetNode();
    // Scale is left out, so scaling the node does not distort the view.
    glm::mat4 world = glm::translate(glm::mat4(1), n.Position()) * glm::mat4_cast(n.Rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 local = glm::vec3(ViewMatrix() * glm::vec4(world, 1));
    float t = std::tan(glm::radians(FieldOfView) * 0.5f);
    float depth = local.z;
    // Keeps the division off zero. The true depth is still returned as z, and a negative z tells
    // the caller the point is behind the camera.
    float safe = std::abs(depth) < 1e-6f ? 1e-6f : depth;
    glm::vec2 ndc(local.x / (safe * t * Aspect()), local.y / (safe * t));
    glm::vec2 size = ScreenSize();
    // With a 90° field of view t is 1, so a local point (0, 1, 2) has ndc.y 0.5 and lands at 1440
    // of 1920.
    return {(ndc.x + 1) * 0.5f * size.x, (ndc.y + 1) * 0.5f * size.y, depth};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec2 size = ScreenSize();
    glm::vec2 ndc(screen.x / size.x * 2 - 1, screen.y / size.y * 2 - 1);
    float t = std::tan(glm::radians(FieldOfView) * 0.5f);
    // screen.z is depth along the camera's forward axis, not distance from the camera.
    glm::vec3 local(ndc.x * t * Aspect() * screen.z, ndc.y * t * screen.z, screen.z);
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(local, 1));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Any positive depth would give the same direction; 1 is enough.
    glm::vec3 through = ScreenToWorldPoint({screen.x, screen.y, 1});
    glm::vec3 origin = GetNode().Position();
    return {origin, glm::normalize(through - origin)};
}

}  // namespace Engine
