/*
 * Loops a badge through popping up, sliding, wiggling and shrinking away. The base class has
 * CaptureDefaults run once, Play on activation and RestoreDefaults on deactivation. Play lays the
 * tweens out on one sequence, and the wiggle hands its current angle from leg to leg through
 * _angle.
 */
#include "game/ui/effects/UIBadgeTween.h"

#include "engine/core/Node.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/ComponentTween.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIBadgeTween::BindFields(UIBadgeTween& self, UIFieldReader& field) {
    field("fromPosition", self._fromPosition);
    field("toPosition", self._toPosition);
    field("duration", self._duration);
    field("ease", self._ease);
    field("loopType", self._loopType);
    field("delay", self._delay);
}

void UIBadgeTween::CaptureDefaults() {
    _angle = Rect().LocalRotationZ();
}

// One loop, with d = a tenth of the slide: pop in (d) while sliding (duration), wiggle 30° and -30°
// and settle (4d), shrink away (d); the start delay is part of every loop.
Engine::TweenHandle UIBadgeTween::Play(Engine::TweenService& tweens) {
    Engine::UI::RectTransform& rect = Rect();
    const float d = 0.1f * _duration;
    // Zero scale keeps the badge out of sight during the delay that opens the loop.
    rect.SetAnchoredPosition(glm::vec2(_fromPosition));
    rect.SetLocalScale(glm::vec3(0));
    auto rotateZ = [this](float to, float duration) {
        return detail::ComponentTween(
            *this, to, duration, [](UIBadgeTween& self) { return self._angle; },
            [](UIBadgeTween& self, float angle) {
                self._angle = angle;
                self.Rect().SetLocalRotationZ(angle);
            });
    };
    Engine::SequenceHandle sequence = tweens.Sequence();
    // The swing from 30° to -30° covers twice the angle of a leg between 0° and 30°, hence 2d.
    // With the default 0.6 s, d is 0.06: the wiggle starts at 0.6, turns at 0.66 and 0.78, ends at
    // 0.84, and the badge is gone at 0.9, all shifted by _delay.
    sequence.Insert(0, detail::TweenScale(rect, glm::vec3(1), d))
        .Insert(0, detail::TweenAnchoredPosition(rect, glm::vec2(_toPosition), _duration))
        .Insert(_duration, rotateZ(30, d))
        .Insert(_duration + d, rotateZ(-30, 2 * d))
        .Insert(_duration + 3 * d, rotateZ(0, d))
        .Insert(_duration + 4 * d, detail::TweenScale(rect, glm::vec3(0), d))
        .PrependInterval(_delay);
    sequence.SetEase(_ease).SetLoops(-1, _loopType).SetTarget(&GetNode());
    return sequence;
}

void UIBadgeTween::RestoreDefaults() {
    Rect().SetAnchoredPosition(glm::vec2(_fromPosition));
}

}  // namespace Halvex::FrameworkUI
