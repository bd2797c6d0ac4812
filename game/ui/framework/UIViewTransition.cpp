/*
 * Holds the end callbacks given by the view and runs at most one showing and one hiding sequence.
 * The plain Show and Hide go straight to the callbacks, while the animated pair builds a sequence,
 * lets the derived class fill it and fires the callback on completion. Initialize has to come
 * first, or the end of a transition is reported to nobody.
 */
#include "game/ui/framework/UIViewTransition.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/ui/framework/UIBaseView.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIViewTransition::BindFields(UIViewTransition& self, UIFieldReader& field) {
    field("duration", self._duration);
}

void UIViewTransition::Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                                  std::function<void()> endHidingCallback) {
    _view = &view;
    _endShowingCallback = std::move(endShowingCallback);
    _endHidingCallback = std::move(endHidingCallback);
}

void UIViewTransition::Show() {
    if (_endShowingCallback) _endShowingCallback();
}

void UIViewTransition::Hide() {
    if (_endHidingCallback) _endHidingCallback();
}

void UIViewTransition::KillShowingAnim() {
    if (_animShowingInstance.IsActive()) _animShowingInstance.Kill();
}

void UIViewTransition::KillHidingAnim() {
    if (_animHidingInstance.IsActive()) _animHidingInstance.Kill();
}

void UIViewTransition::ShowAnimated() {
    // The opposite sequence goes first, even when a show is already running, so the two never
    // drive the same properties together.
    KillHidingAnim();
    if (IsActiveShowingAnim()) return;
    // The start pose must be set before the tweens are added and play from it.
    InitialShowState();
    Engine::SequenceHandle sequence = GetWorld().Tweens().Sequence();
    sequence.SetTarget(&GetNode());
    AddShowingTweens(sequence);
    // Copied: the sequence may outlive a re-initialisation of this transition.
    sequence.OnComplete([callback = _endShowingCallback] {
        if (callback) callback();
    });
    // Keeping the handle is what lets the kill and is-active checks find this run later.
    _animShowingInstance = sequence;
}

void UIViewTransition::HideAnimated() {
    KillShowingAnim();
    if (IsActiveHidingAnim()) return;
    // No starting pose is set here, so hiding a half-shown view continues from where it stands
    // without a jump.
    Engine::SequenceHandle sequence = GetWorld().Tweens().Sequence();
    sequence.SetTarget(&GetNode());
    AddHidingTweens(sequence);
    sequence.OnComplete([callback = _endHidingCallback] {
        if (callback) callback();
    });
    _animHidingInstance = sequence;
}

UIBaseView* UIViewTransition::View() const {
    return _view.Get();
}

}  // namespace Halvex::FrameworkUI
