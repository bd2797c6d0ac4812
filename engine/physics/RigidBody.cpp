/*
 * Integrates velocity, then position, once per Update while the body is not kinematic. Turning
 * kinematic on clears the velocity, so a later release starts from rest.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

void RigidBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (kinematic) _velocity = glm::vec3(0);
}

void RigidBody::AddImpulse(const glm::vec3& impulse) {
    if (_kinematic) return;
    // A mass of zero or less counts as 1.
    _velocity += impulse / (Mass > 0 ? Mass : 1.0f);
}

void RigidBody::Update() {
    if (_kinematic) return;
    float dt = GetWorld().GetTime().DeltaTime;
    _velocity += Gravity * dt;
    GetNode().SetPosition(GetNode().Position() + _velocity * dt);
}

}  // namespace Engine
