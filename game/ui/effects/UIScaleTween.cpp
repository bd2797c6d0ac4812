/*
 * Runs an endless scale loop on the component's rect: the scale recorded by CaptureDefaults is
 * both the start of each Play and the value RestoreDefaults puts back, so the capture has to come
 * first.
 */
#include "game/ui/effects/UIScaleTween.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIScaleTween::BindFields(UIScaleTween& self, UIFieldReader& field) {
    field("scaleTo", self._scaleTo);
    field("duration", self._duration);
    field("ease", self._ease);
    field("loopType", self._loopType);
    field("delay", self._delay);
}

void UIScaleTween::CaptureDefaults() {
    _defaultScale = Rect().LocalScale();
}

// The delay comes once, before the first loop.
Engine::TweenHandle UIScaleTween::Play(Engine::TweenService&) {
    Engine::UI::RectTransform& rect = Rect();
    // The tween is given only an end value, so the rect goes back to its default before it is
    // built.
    rect.SetLocalScale(_defaultScale);
    Engine::TweenHandle tween = detail::TweenScale(rect, _scaleTo, _duration);
    tween.SetEase(_ease).SetLoops(-1, _loopType).SetDelay(_delay);
    return tween;
}

void UIScaleTween::RestoreDefaults() {
    Rect().SetLocalScale(_defaultScale);
}

}  // namespace Halvex::FrameworkUI
