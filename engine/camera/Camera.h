#pragma once
// Camera: a perspective camera looking along its node's forward axis (+z), x to the right and y up.
// Screen points are pixels with the origin at the bottom-left of the World's screen. The renderer
// takes its view and projection matrices from here. Owned by its node.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

namespace Engine {

class Camera : public Component {
public:
    float FieldOfView = 60;  // vertical, degrees
    float NearClip = 0.3f;
    float FarClip = 1000;
    glm::vec4 BackgroundColor{0.55f, 0.78f, 0.95f, 1};

    float Aspect() const;
    glm::vec2 ScreenSize() const;

    // World point → (x, y) in pixels and z the depth along the view axis.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // (x, y) in pixels and z the depth along the view axis → world point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;  // OpenGL clip space, +z forward
};

}  // namespace Engine
