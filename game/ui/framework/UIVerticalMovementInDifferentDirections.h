#pragma once
// UIVerticalMovementInDifferentDirections: a top block slides down and a bottom block up into place
// while the background fades in after fadeInDelay (and out after fadeOutDelay when hiding). A
// component on the view's node, owned by that node.

#include "game/ui/framework/detail/UIVerticalMovementTransition.h"

namespace Halvex::FrameworkUI {

class UIVerticalMovementInDifferentDirections : public detail::UIVerticalMovementTransition {
public:
    static void BindFields(UIVerticalMovementInDifferentDirections& self, UIFieldReader& field);

protected:
    void AddShowingTweens(Engine::SequenceHandle& sequence) override {
        AddMovement(sequence, true, _fadeInDelay);
    }
    void AddHidingTweens(Engine::SequenceHandle& sequence) override {
        AddMovement(sequence, false, _fadeOutDelay);
    }

private:
    float _fadeInDelay = 0;
    float _fadeOutDelay = 0;
};

}  // namespace Halvex::FrameworkUI
