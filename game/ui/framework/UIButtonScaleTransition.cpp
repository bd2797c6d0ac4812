/*
 * Tweens one rect's scale to the recorded default plus _scaleOffset on a press and back to the
 * default on release, each tween replacing the one before. Without a bound rect both do nothing.
 */
#include "game/ui/framework/UIButtonScaleTransition.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIButtonScaleTransition::BindFields(UIButtonScaleTransition& self, UIFieldReader& field) {
    UIButtonTransition::BindFields(self, field);
    field("scaleRectTr", self._scaleRectTr);
    field("scaleOffset", self._scaleOffset);
    field("scaleDuration", self._scaleDuration);
}

void UIButtonScaleTransition::Initialize(UIButton& button) {
    UIButtonTransition::Initialize(button);
    if (_scaleRectTr) _scaleDefault = _scaleRectTr->LocalScale();
}

void UIButtonScaleTransition::ScaleTo(glm::vec3 scale) {
    if (_scaleRectTr) Replace({detail::TweenScale(*_scaleRectTr, scale, _scaleDuration)});
}

void UIButtonScaleTransition::OnPointerDown(Engine::UI::PointerEventData&) {
    // The offset is added, not multiplied: with -0.06 a default of 1 goes to 0.94 and a default of
    // 2 to 1.94.
    ScaleTo(_scaleDefault + _scaleOffset);
}

void UIButtonScaleTransition::OnPointerUp(Engine::UI::PointerEventData&) {
    ScaleTo(_scaleDefault);
}

}  // namespace Halvex::FrameworkUI
