#pragma once
// UIRotateTween: turns its node from its default rotation to _rotateTo (Euler degrees, so -360 is one whole
// turn) and on, forever (a spinning glow). A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/effects/UIDecorationTween.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIRotateTween : public UIDecorationTween {
public:
    static void BindFields(UIRotateTween& self, UIFieldReader& field);

protected:
    void CaptureDefaults() override;
    Engine::TweenHandle Play(Engine::TweenService& tweens) override;
    void RestoreDefaults() override;

private:
    glm::vec3 _rotateTo{0, 0, -360};
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    glm::vec3 _defaultRotation{0};  // Euler degrees
    glm::vec3 _euler{0};
};

}  // namespace Halvex::FrameworkUI
