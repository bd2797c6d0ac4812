/*
 * Pulses a rect's scale with a sequence of two tweens, out to _scaleTo and back to the captured
 * default. The ease is set on each half, so growing and shrinking are each shaped by it.
 */
#include "game/ui/effects/UIScaleSequence.h"

#include "engine/core/Node.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIScaleSequence::BindFields(UIScaleSequence& self, UIFieldReader& field) {
    field("scaleTo", self._scaleTo);
    field("duration", self._duration);
    field("ease", self._ease);
    field("startedDelay", self._startedDelay);
    field("endedDelay", self._endedDelay);
}

void UIScaleSequence::CaptureDefaults() {
    _defaultScale = Rect().LocalScale();
}

// Grow over half the duration, shrink back over the other half; the empty step at the end makes
// every loop last startedDelay + duration + endedDelay.
Engine::TweenHandle UIScaleSequence::Play(Engine::TweenService& tweens) {
    Engine::UI::RectTransform& rect = Rect();
    // The grow tween has only a target, so the default set here is where it starts.
    rect.SetLocalScale(_defaultScale);
    const float half = 0.5f * _duration;
    Engine::TweenHandle grow = detail::TweenScale(rect, _scaleTo, half);
    grow.SetEase(_ease);
    Engine::TweenHandle shrink = detail::TweenScale(rect, _defaultScale, half);
    shrink.SetEase(_ease);
    Engine::SequenceHandle sequence = tweens.Sequence();
    // With startedDelay 0.2, duration 0.5 and endedDelay 0.3 it grows from 0.2, shrinks from 0.45
    // and is back at the default at 0.7; the empty callback at 1.0 holds the loop open for the
    // rest.
    sequence.Insert(_startedDelay, grow)
        .Insert(_startedDelay + half, shrink)
        .InsertCallback(_startedDelay + _duration + _endedDelay, [] {});
    sequence.SetLoops(-1, Engine::LoopType::Restart).SetTarget(&GetNode());
    return sequence;
}

void UIScaleSequence::RestoreDefaults() {
    Rect().SetLocalScale(_defaultScale);
}

}  // namespace Halvex::FrameworkUI
