/*
 * Switches one marker between three looks, each a node of its own with a canvas group for fading.
 * SetState() stops a running animation and sets the nodes directly. SetStateWithAnimation() plays
 * a step forward, closed to active or active to passed, and does so only when the look it starts
 * from is switched on. Both record the target in _state, and the single _animation handle keeps
 * two sequences from driving the same nodes.
 */
#include "game/ui/screens/UILevelProgressBarElement.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// Measured from the start of a sequence, the fades end at 0.2 s, the pop peaks at 0.3 s and the
// scale is back to 1 at 0.3 + 0.2 = 0.5 s.
constexpr float kFadeSeconds = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopBackSeconds = 0.2f;
const glm::vec3 kPopScale{1.3f};

void SetLook(Engine::UI::RectTransform* look, Engine::UI::CanvasGroup* group, bool active) {
    if (!look) return;
    look->GetNode().SetActive(active);
    // A fade that was killed midway leaves the group partly transparent, so a look that is
    // switched on gets its full alpha back.
    if (active && group) group->SetAlpha(1);
}
bool IsOn(const Engine::UI::RectTransform* look) {
    return look && look->GetNode().ActiveSelf();
}
void Off(Engine::UI::RectTransform* look) {
    if (look) look->GetNode().SetActive(false);
}
}  // namespace

void UILevelProgressBarElement::BindFields(UILevelProgressBarElement& self, UIFieldReader& field) {
    field("_passedState", self._passedState);
    field("_activeState", self._activeState);
    field("_closedState", self._closedState);
    field("_passedStateCanvasGroup", self._passedStateCanvasGroup);
    field("_activeStateCanvasGroup", self._activeStateCanvasGroup);
    field("_closedStateCanvasGroup", self._closedStateCanvasGroup);
}

void UILevelProgressBarElement::SetState(LevelProgressBarElementState state) {
    // Killed first, or a running sequence would go on changing alpha and switch a node off after
    // the looks are set below.
    _animation.Kill();
    using S = LevelProgressBarElementState;
    SetLook(_passedState.Get(), _passedStateCanvasGroup.Get(), state == S::Passed);
    SetLook(_activeState.Get(), _activeStateCanvasGroup.Get(), state == S::Active);
    SetLook(_closedState.Get(), _closedStateCanvasGroup.Get(), state == S::Closed);
    _state = state;
}

void UILevelProgressBarElement::SetStateWithAnimation(LevelProgressBarElementState state) {
    using S = LevelProgressBarElementState;
    switch (state) {
        case S::Closed:
            Off(_passedState.Get());
            Off(_activeState.Get());
            if (_closedState) _closedState->GetNode().SetActive(true);
            break;
        case S::Active:
            // A marker that is already active has its closed look off, so the test fails and the
            // marker stays as it is, without popping again.
            if (IsOn(_closedState.Get()) && _activeState && _activeStateCanvasGroup &&
                _closedStateCanvasGroup)
                Animate(kActiveDelay, *_closedState, *_closedStateCanvasGroup, *_activeState,
                        *_activeStateCanvasGroup);
            Off(_passedState.Get());
            break;
        case S::Passed:
            // Likewise, only a marker that now shows its active look animates; one that was passed
            // earlier keeps its look.
            if (IsOn(_activeState.Get()) && _passedState && _passedStateCanvasGroup &&
                _activeStateCanvasGroup)
                Animate(kPassedDelay, *_activeState, *_activeStateCanvasGroup, *_passedState,
                        *_passedStateCanvasGroup);
            Off(_closedState.Get());
            break;
    }
    // Set at once, so State() gives the target while the old look may still be on screen, for
    // about 3 s in the active case.
    _state = state;
}

void UILevelProgressBarElement::Animate(float delay, Engine::UI::RectTransform& from,
                                        Engine::UI::CanvasGroup& fromGroup, Engine::UI::RectTransform& to,
                                        Engine::UI::CanvasGroup& toGroup) {
    // The new look is switched on before the delay begins, and the zero alpha keeps it unseen
    // until its fade starts.
    to.GetNode().SetActive(true);
    toGroup.SetAlpha(0);
    auto& tweens = GetWorld().Tweens();
    // The tweens run long after this call, so their callbacks hold weak handles and test them on
    // each use.
    Engine::Ref<Engine::UI::CanvasGroup> fromRef(&fromGroup), toRef(&toGroup);
    Engine::Ref<Engine::UI::RectTransform> fromLook(&from);
    auto fade = [&tweens](Engine::Ref<Engine::UI::CanvasGroup> group, float target) {
        // The start value is read while the sequence is being built, not when the fade begins; for
        // the new look that is the 0 set above.
        float start = group ? group->Alpha() : 0;
        return tweens.Float(start, target, kFadeSeconds, [group](float a) {
            if (group) group->SetAlpha(a);
        });
    };
    _animation.Kill();
    _animation = tweens.Sequence();
    // For the active look with its 3 s delay, both fades run from 3.0 to 3.2 s, the old node goes
    // off at 3.2 s, the scale peaks at 3.3 s and returns to 1 at 3.5 s.
    _animation.Insert(0, fade(fromRef, 0))
        .Insert(0, fade(toRef, 1))
        .Insert(0, tweens.LocalScale(to.GetNode(), kPopScale, kPopSeconds))
        .InsertCallback(kFadeSeconds,
                        [fromLook] {
                            // Switched off only when its fade has ended; any earlier would cut the
                            // fade short.
                            if (fromLook) fromLook->GetNode().SetActive(false);
                        })
        .Insert(kPopSeconds, tweens.LocalScale(to.GetNode(), glm::vec3(1), kPopBackSeconds));
    _animation.SetDelay(delay);
    _animation.SetTarget(this);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
