#pragma once
// UIScaleTween: scales its rect from its default to _scaleTo and on (Yoyo by default: a breathing button),
// forever, after a first _delay. A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/effects/UIDecorationTween.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIScaleTween : public UIDecorationTween {
public:
    static void BindFields(UIScaleTween& self, UIFieldReader& field);

protected:
    void CaptureDefaults() override;
    Engine::TweenHandle Play(Engine::TweenService& tweens) override;
    void RestoreDefaults() override;

private:
    glm::vec3 _scaleTo{1.1f};
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    Engine::LoopType _loopType = Engine::LoopType::Yoyo;
    float _delay = 0;
    glm::vec3 _defaultScale{1};
};

}  // namespace Halvex::FrameworkUI
