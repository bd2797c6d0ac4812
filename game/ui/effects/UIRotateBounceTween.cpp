/*
 * Rocks a node between two extreme rotations around a resting one, in an endless sequence. The
 * resting rotation is a bound field, so nothing is captured from the node, and both Play and
 * RestoreDefaults write that field to it. The legs share _euler, which is updated together with
 * the node.
 */
#include "game/ui/effects/UIRotateBounceTween.h"

#include "engine/core/Node.h"
#include "engine/tween/TweenService.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/ComponentTween.h"

namespace Halvex::FrameworkUI {

void UIRotateBounceTween::BindFields(UIRotateBounceTween& self, UIFieldReader& field) {
    field("leftExtremeRotateValue", self._leftExtremeRotateValue);
    field("startedRotateValue", self._startedRotateValue);
    field("rightExtremeRotateValue", self._rightExtremeRotateValue);
    field("duration", self._duration);
    field("ease", self._ease);
    field("loopType", self._loopType);
    field("delay", self._delay);
}

// A quarter of the loop to the left, half over to the right, a quarter back, each even (Linear);
// the sequence's own ease shapes the whole swing.
Engine::TweenHandle UIRotateBounceTween::Play(Engine::TweenService& tweens) {
    _euler = _startedRotateValue;
    GetNode().SetLocalEulerAngles(_euler);
    // The getter returns the stored angles and not the node's rotation, so a leg goes on from the
    // numbers last written.
    auto rotate = [this](glm::vec3 to, float duration) {
        Engine::TweenHandle tween = detail::ComponentTween(
            *this, to, duration, [](UIRotateBounceTween& self) { return self._euler; },
            [](UIRotateBounceTween& self, glm::vec3 euler) {
                self._euler = euler;
                self.GetNode().SetLocalEulerAngles(euler);
            });
        tween.SetEase(Engine::Ease::Linear);
        return tween;
    };
    Engine::SequenceHandle sequence = tweens.Sequence();
    // With the defaults the legs turn 10° in 0.25 s, 20° in 0.5 s and 10° in 0.25 s, an even 40°
    // per second before the sequence's ease. Ending on the started rotation lets a Restart loop
    // begin without a jump.
    sequence.Append(rotate(_leftExtremeRotateValue, 0.25f * _duration))
        .Append(rotate(_rightExtremeRotateValue, 0.5f * _duration))
        .Append(rotate(_startedRotateValue, 0.25f * _duration))
        .PrependInterval(_delay);
    sequence.SetEase(_ease).SetLoops(-1, _loopType).SetTarget(&GetNode());
    return sequence;
}

void UIRotateBounceTween::RestoreDefaults() {
    _euler = _startedRotateValue;
    GetNode().SetLocalEulerAngles(_euler);
}

}  // namespace Halvex::FrameworkUI
