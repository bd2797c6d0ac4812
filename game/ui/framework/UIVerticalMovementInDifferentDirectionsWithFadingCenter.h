#pragma once
// UIVerticalMovementInDifferentDirectionsWithFadingCenter: the vertical movement (background fading
// from time 0) plus a centre block that fades and scales in between the two. A component on the
// view's node, owned by that node.

#include <glm/glm.hpp>

#include "game/ui/framework/detail/UIVerticalMovementTransition.h"

namespace Halvex::FrameworkUI {

class UIVerticalMovementInDifferentDirectionsWithFadingCenter : public detail::UIVerticalMovementTransition {
public:
    static void BindFields(UIVerticalMovementInDifferentDirectionsWithFadingCenter& self,
                           UIFieldReader& field);

protected:
    void Pose(bool shown) override;
    void AddShowingTweens(Engine::SequenceHandle& sequence) override { AddAll(sequence, true); }
    void AddHidingTweens(Engine::SequenceHandle& sequence) override { AddAll(sequence, false); }

private:
    void AddAll(Engine::SequenceHandle& sequence, bool shown);

    Engine::Ease _scaleCenterInEase = Engine::Ease::OutBack;
    Engine::Ease _scaleCenterOutEase = Engine::Ease::OutBack;
    float _shownCenterAlpha = 1;
    float _hidenCenterAlpha = 0;
    glm::vec3 _shownCenterScale{1, 1, 1};
    glm::vec3 _hidenCenterScale{0.3f, 0.3f, 0.3f};
    Engine::Ref<Engine::UI::CanvasGroup> _centerContent;
};

}  // namespace Halvex::FrameworkUI
