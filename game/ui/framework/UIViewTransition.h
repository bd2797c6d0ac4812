#pragma once
// UIViewTransition: animates a view's showing and hiding. The base animates nothing: Show and Hide
// call the view's end-of-showing and end-of-hiding at once. The animated variants follow one
// pattern (ShowAnimated / HideAnimated): showing kills a running hide, lets a running show carry
// on, snaps to the hidden pose and plays a new sequence; hiding kills a running show, lets a running
// hide carry on and plays from the current pose. A killed sequence never runs its end callback. A
// component on the view's node, owned by that node; its sequences target the node, so they die with it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Halvex::FrameworkUI {

class UIBaseView;
class UIFieldReader;

class UIViewTransition : public Engine::Component {
public:
    static void BindFields(UIViewTransition& self, UIFieldReader& field);

    virtual void Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                            std::function<void()> endHidingCallback);
    // Poses without animation: the start and end of showing, the start and end of hiding.
    virtual void InitialShowState() {}
    virtual void EndShowState() {}
    virtual void InitialHideState() {}
    virtual void EndHideState() {}
    virtual void Show();
    virtual void Hide();

    // Stop the running sequence, if any, without completing it and without its end callback.
    void KillShowingAnim();
    void KillHidingAnim();
    bool IsActiveShowingAnim() const { return _animShowingInstance.IsActive(); }
    bool IsActiveHidingAnim() const { return _animHidingInstance.IsActive(); }

    float Duration() const { return _duration; }
    UIBaseView* View() const;

protected:
    // The animated pattern; the variant adds its tweens to the new sequence.
    void ShowAnimated();
    void HideAnimated();
    virtual void AddShowingTweens(Engine::SequenceHandle&) {}
    virtual void AddHidingTweens(Engine::SequenceHandle&) {}

    float _duration = 0.6f;

private:
    Engine::Ref<UIBaseView> _view;
    Engine::SequenceHandle _animShowingInstance;
    Engine::SequenceHandle _animHidingInstance;
    std::function<void()> _endShowingCallback;
    std::function<void()> _endHidingCallback;
};

}  // namespace Halvex::FrameworkUI
