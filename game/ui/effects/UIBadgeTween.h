#pragma once
// UIBadgeTween: a notification badge that pops in at _fromPosition, slides to _toPosition, wiggles and
// shrinks away, then waits _delay and plays again. A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/effects/UIDecorationTween.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIBadgeTween : public UIDecorationTween {
public:
    static void BindFields(UIBadgeTween& self, UIFieldReader& field);

protected:
    void CaptureDefaults() override;
    Engine::TweenHandle Play(Engine::TweenService& tweens) override;
    void RestoreDefaults() override;

private:
    glm::vec3 _fromPosition{0};
    glm::vec3 _toPosition{0};
    float _duration = 0.6f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    float _delay = 1;
    float _angle = 0;  // the z rotation the sequence last set
};

}  // namespace Halvex::FrameworkUI
