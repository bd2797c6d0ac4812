#pragma once
// UIRotateBounceTween: rocks its node from its started rotation to the left extreme, over to the right
// extreme and back, forever (a swinging sign). A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/effects/UIDecorationTween.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIRotateBounceTween : public UIDecorationTween {
public:
    static void BindFields(UIRotateBounceTween& self, UIFieldReader& field);

protected:
    Engine::TweenHandle Play(Engine::TweenService& tweens) override;
    void RestoreDefaults() override;

private:
    glm::vec3 _leftExtremeRotateValue{0, 0, 10};
    glm::vec3 _startedRotateValue{0};
    glm::vec3 _rightExtremeRotateValue{0, 0, -10};
    float _duration = 1;
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    float _delay = 0;
    glm::vec3 _euler{0};  // the angles the sequence last set (degrees)
};

}  // namespace Halvex::FrameworkUI
