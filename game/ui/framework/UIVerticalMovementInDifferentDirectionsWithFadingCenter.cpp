/*
 * Extends the shared vertical movement with an optional centre block. Pose sets the shown or
 * hidden look at once, while AddAll adds tweens towards the same alpha and scale values, so a
 * snapped pose and a finished animation agree for the centre. Without a centre, both fall back to
 * the movement alone.
 */
#include "game/ui/framework/UIVerticalMovementInDifferentDirectionsWithFadingCenter.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIVerticalMovementInDifferentDirectionsWithFadingCenter::BindFields(
    UIVerticalMovementInDifferentDirectionsWithFadingCenter& self, UIFieldReader& field) {
    UIVerticalMovementTransition::BindFields(self, field);
    field("scaleCenterInEase", self._scaleCenterInEase);
    field("scaleCenterOutEase", self._scaleCenterOutEase);
    field("shownCenterAlpha", self._shownCenterAlpha);
    field("hidenCenterAlpha", self._hidenCenterAlpha);
    field("shownCenterScale", self._shownCenterScale);
    field("hidenCenterScale", self._hidenCenterScale);
    field("centerContent", self._centerContent);
}

void UIVerticalMovementInDifferentDirectionsWithFadingCenter::Pose(bool shown) {
    UIVerticalMovementTransition::Pose(shown);
    if (!_centerContent) return;
    _centerContent->SetAlpha(shown ? _shownCenterAlpha : _hidenCenterAlpha);
    Engine::UI::RectTransform::Ensure(_centerContent->GetNode())
        .SetLocalScale(shown ? _shownCenterScale : _hidenCenterScale);
}

// Serves showing and hiding alike: the flag picks target values and eases, and all centre tweens
// start at time 0 beside the movement.
void UIVerticalMovementInDifferentDirectionsWithFadingCenter::AddAll(Engine::SequenceHandle& sequence,
                                                                     bool shown) {
    AddMovement(sequence, shown, 0);
    if (!_centerContent) return;
    // The fade borrows the movement's ease but lasts _fadeDuration, so it can end before or after
    // the scaling.
    sequence.Insert(
        0, detail::TweenAlpha(*_centerContent, shown ? _shownCenterAlpha : _hidenCenterAlpha, _fadeDuration)
               .SetEase(shown ? _movementInEase : _movementOutEase));
    auto& rect = Engine::UI::RectTransform::Ensure(_centerContent->GetNode());
    // The default OutBack ease runs past its target before settling, so growing from 0.3 to 1
    // briefly exceeds 1.
    sequence.Insert(0,
                    detail::TweenScale(rect, shown ? _shownCenterScale : _hidenCenterScale, _movementDuration)
                        .SetEase(shown ? _scaleCenterInEase : _scaleCenterOutEase));
}

}  // namespace Halvex::FrameworkUI
