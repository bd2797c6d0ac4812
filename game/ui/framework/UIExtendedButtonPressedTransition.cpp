/*
 * Moves the layers of a button between a resting and a pressed pose. BindFields has to fill the
 * references before Initialize records the resting values, and Initialize has to run before the
 * first pointer event. Each animation aims at resting value minus offset, not at the current
 * position, so a press that interrupts a release doesn't make the layers drift.
 */
#include "game/ui/framework/UIExtendedButtonPressedTransition.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIExtendedButtonPressedTransition::BindFields(UIExtendedButtonPressedTransition& self,
                                                   UIFieldReader& field) {
    UIButtonTransition::BindFields(self, field);
    field("_outline", self._outline);
    field("_lightShadow", self._lightShadow);
    field("_foreground", self._foreground);
    field("_foregroundOffset", self._foregroundOffset);
    field("_lightShadowOffset", self._lightShadowOffset);
    field("duration", self._duration);
}

void UIExtendedButtonPressedTransition::Initialize(UIButton& button) {
    UIButtonTransition::Initialize(button);
    if (_outline) {
        _outlineOffsetMaxDefault = _outline->OffsetMax();
        _outlineOffsetMinDefault = _outline->OffsetMin();
    }
    if (_lightShadow) _lightShadowDefault = _lightShadow->AnchoredPosition();
    if (_foreground) _foregroundDefault = _foreground->AnchoredPosition();
}

void UIExtendedButtonPressedTransition::Animate(bool pressed) {
    const glm::vec2 face = pressed ? _foregroundOffset : glm::vec2(0);
    const glm::vec2 shadow = pressed ? _lightShadowOffset : glm::vec2(0);
    std::vector<Engine::TweenHandle> tweens;
    if (_outline) {
        // With the default offsets the upper edge drops by 64 and the lower one by 32, so the
        // pressed outline ends 32 units shorter.
        tweens.push_back(detail::TweenOffsetMax(*_outline, _outlineOffsetMaxDefault - face, _duration));
        tweens.push_back(detail::TweenOffsetMin(*_outline, _outlineOffsetMinDefault - shadow, _duration));
    }
    if (_lightShadow)
        tweens.push_back(
            detail::TweenAnchoredPosition(*_lightShadow, _lightShadowDefault - shadow, _duration));
    if (_foreground)
        tweens.push_back(detail::TweenAnchoredPosition(*_foreground, _foregroundDefault - face, _duration));
    // All tweens of one pose change are handed to the base together, as a single set.
    Replace(std::move(tweens));
}

void UIExtendedButtonPressedTransition::OnPointerDown(Engine::UI::PointerEventData&) {
    Animate(true);
}

void UIExtendedButtonPressedTransition::OnPointerUp(Engine::UI::PointerEventData&) {
    Animate(false);
}

}  // namespace Halvex::FrameworkUI
