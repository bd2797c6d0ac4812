/*
 * Runs an endless tween of a rect's anchored position from a captured default to a bound target.
 * The default both starts every play and is what the restore puts back.
 */
#include "game/ui/effects/UIAnchorPositionTween.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIAnchorPositionTween::BindFields(UIAnchorPositionTween& self, UIFieldReader& field) {
    field("anchorPositionTo", self._anchorPositionTo);
    field("duration", self._duration);
    field("ease", self._ease);
    field("loopType", self._loopType);
}

void UIAnchorPositionTween::CaptureDefaults() {
    _defaultAnchorPosition = Rect().AnchoredPosition();
}

Engine::TweenHandle UIAnchorPositionTween::Play(Engine::TweenService&) {
    Engine::UI::RectTransform& rect = Rect();
    // The tween is given only its target, so the rect goes back to the default first. The z of
    // _anchorPositionTo is dropped.
    rect.SetAnchoredPosition(_defaultAnchorPosition);
    Engine::TweenHandle tween = detail::TweenAnchoredPosition(rect, glm::vec2(_anchorPositionTo), _duration);
    tween.SetEase(_ease).SetLoops(-1, _loopType);
    return tween;
}

void UIAnchorPositionTween::RestoreDefaults() {
    Rect().SetAnchoredPosition(_defaultAnchorPosition);
}

}  // namespace Halvex::FrameworkUI
