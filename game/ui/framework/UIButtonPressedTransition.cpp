/*
 * Tweens one rect between its rest position, recorded in Initialize, and that position minus
 * _offset while the pointer is down. Both targets are computed from the recorded rest and not from
 * the current position, so quick repeated presses do not add up to a drift.
 */
#include "game/ui/framework/UIButtonPressedTransition.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIButtonPressedTransition::BindFields(UIButtonPressedTransition& self, UIFieldReader& field) {
    UIButtonTransition::BindFields(self, field);
    field("forward", self._forward);
    field("offset", self._offset);
    field("duration", self._duration);
}

void UIButtonPressedTransition::Initialize(UIButton& button) {
    UIButtonTransition::Initialize(button);
    if (_forward) _anchoredPositionDefault = _forward->AnchoredPosition();
}

void UIButtonPressedTransition::MoveTo(glm::vec2 position) {
    if (_forward) Replace({detail::TweenAnchoredPosition(*_forward, position, _duration)});
}

void UIButtonPressedTransition::OnPointerDown(Engine::UI::PointerEventData&) {
    // With a rest of (0, 0) and the default offset (0, 10) the target is (0, -10).
    MoveTo(_anchoredPositionDefault - _offset);
}

void UIButtonPressedTransition::OnPointerUp(Engine::UI::PointerEventData&) {
    MoveTo(_anchoredPositionDefault);
}

}  // namespace Halvex::FrameworkUI
