#pragma once
// RotateTween: spins its node about its own axes at Speed degrees per second around Axis, every
// frame; with IsRandomStartedRotation it starts from a random turn of up to 90° either way, so a row
// of spinners does not move in step. A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::Tools {

class RotateTween : public Engine::Component {
public:
    static void BindFields(RotateTween& self, FrameworkUI::UIFieldReader& field);

    float Speed = 10;  // degrees per second
    glm::vec3 Axis{0, 0, 1};
    bool IsRandomStartedRotation = false;

    void Start() override;
    void Update() override;
};

}  // namespace Halvex::Tools
