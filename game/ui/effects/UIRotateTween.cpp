#include "game/ui/effects/UIRotateTween.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/ComponentTween.h"

namespace Halvex::FrameworkUI {

void UIRotateTween::BindFields(UIRotateTween& self, UIFieldReader& field) {
    field("rotateTo", self._rotateTo);
    field("duration", self._duration);
    field("ease", self._ease);
    field("loopType", self._loopType);
}

void UIRotateTween::CaptureDefaults() {
    Rect();  // a spinning widget is a widget: give a node built in code its rect
    _defaultRotation = glm::degrees(glm::eulerAngles(GetNode().LocalRotation()));
}

// The angles are tweened, not the rotation, so a target past 360° turns that far.
Engine::TweenHandle UIRotateTween::Play(Engine::TweenService&) {
    _euler = _defaultRotation;
    GetNode().SetLocalEulerAngles(_euler);
    Engine::TweenHandle tween = detail::ComponentTween(
        *this, _rotateTo, _duration, [](UIRotateTween& self) { return self._euler; },
        [](UIRotateTween& self, glm::vec3 euler) {
            self._euler = euler;
            self.GetNode().SetLocalEulerAngles(euler);
        });
    tween.SetEase(_ease).SetLoops(-1, _loopType);
    return tween;
}

void UIRotateTween::RestoreDefaults() {
    _euler = _defaultRotation;
    GetNode().SetLocalEulerAngles(_euler);
}

}  // namespace Halvex::FrameworkUI
