#pragma once
// UIScaleSequence: a pulse: after _startedDelay it grows to _scaleTo and back to its default in _duration,
// rests _endedDelay, and starts over. A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/effects/UIDecorationTween.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIScaleSequence : public UIDecorationTween {
public:
    static void BindFields(UIScaleSequence& self, UIFieldReader& field);

protected:
    void CaptureDefaults() override;
    Engine::TweenHandle Play(Engine::TweenService& tweens) override;
    void RestoreDefaults() override;

private:
    glm::vec3 _scaleTo{1.1f};
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    float _startedDelay = 0;
    float _endedDelay = 0;
    glm::vec3 _defaultScale{1};
};

}  // namespace Halvex::FrameworkUI
