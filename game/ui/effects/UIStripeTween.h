#pragma once
// UIStripeTween: a shine stripe: it fades in to _fadeIn while it slides from _fromPosition to _toPosition,
// fades out at the end, waits _delay and plays again. Its image is invisible at _fromPosition while it is
// off. A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/effects/UIDecorationTween.h"

#include "engine/core/Object.h"

namespace Engine::UI {
class Image;
}

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIStripeTween : public UIDecorationTween {
public:
    static void BindFields(UIStripeTween& self, UIFieldReader& field);

protected:
    void CaptureDefaults() override;
    Engine::TweenHandle Play(Engine::TweenService& tweens) override;
    void RestoreDefaults() override;

private:
    Engine::Ref<Engine::UI::Image> _image;
    glm::vec3 _fromPosition{0};
    glm::vec3 _toPosition{0};
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    Engine::LoopType _loopType = Engine::LoopType::Yoyo;
    float _delay = 2;
    float _fadeIn = 0.5f;
    float _fadeDuration = 0.3f;
};

}  // namespace Halvex::FrameworkUI
