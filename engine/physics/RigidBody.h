#pragma once
// RigidBody: a body that is kinematic (moved only by the game) until switched off, then falls
// under gravity and takes impulses. Enough for characters knocked off a floor. Owned by its node.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

class RigidBody : public Component {
public:
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    // A change of velocity of impulse / mass, applied at once (ignored while kinematic).
    void AddImpulse(const glm::vec3& impulse);
    const glm::vec3& Velocity() const { return _velocity; }

    float Mass = 1;
    glm::vec3 Gravity{0, -9.81f, 0};

    void Update() override;

private:
    bool _kinematic = true;
    glm::vec3 _velocity{0};
};

}  // namespace Engine
