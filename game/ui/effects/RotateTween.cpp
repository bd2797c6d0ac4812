/*
 * Turns a node a little each frame, after an optional random first turn.
 */
#include "game/ui/effects/RotateTween.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::Tools {

void RotateTween::BindFields(RotateTween& self, FrameworkUI::UIFieldReader& field) {
    field("speed", self.Speed);
    field("axis", self.Axis);
    field("isRandomStartedRotation", self.IsRandomStartedRotation);
}

void RotateTween::Start() {
    if (!IsRandomStartedRotation) return;
    Engine::Node& tr = GetNode();
    float r = GetWorld().GetRandom().Range(-90.0f, 90.0f);
    glm::vec3 euler = glm::degrees(glm::eulerAngles(tr.LocalRotation()));
    tr.SetLocalEulerAngles(euler + Axis * r);
}

void RotateTween::Update() {
    Engine::Node& tr = GetNode();
    // Axis is not normalised, so its length scales the speed: Speed 10 around (0, 0, 2) turns 20
    // degrees per second.
    glm::vec3 step = Axis * Speed * GetWorld().GetTime().DeltaTime;
    if (step == glm::vec3(0)) return;
    // Multiplying on the right turns about the node's own axes; normalising stops rounding errors
    // from building up over many frames.
    tr.SetLocalRotation(glm::normalize(tr.LocalRotation() * glm::quat(glm::radians(step))));
}

}  // namespace Halvex::Tools
