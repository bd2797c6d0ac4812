/*
 * Moves two blocks between stored shown and hidden positions and fades an optional background
 * between two alphas. Pose applies one end of that at once, and AddMovement tweens to the same end
 * inside a sequence, so both read the same fields. A missing block or background is skipped in
 * either path. When the background starts to fade is left to the caller.
 */
#include "game/ui/framework/detail/UIVerticalMovementTransition.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI::detail {

// The base class's BindFields is not called here, so a field that it binds is not read for these
// variants.
void UIVerticalMovementTransition::BindFields(UIVerticalMovementTransition& self, UIFieldReader& field) {
    // The movement's duration is the main one; "duration" is not an editor field of these variants.
    field("movementDuration", self._movementDuration);
    field("fadeDuration", self._fadeDuration);
    field("movementInEase", self._movementInEase);
    field("movementOutEase", self._movementOutEase);
    field("shownBackgroundAlpha", self._shownBackgroundAlpha);
    field("hidenBackgroundAlpha", self._hidenBackgroundAlpha);
    field("topContentShownPosition", self._topContentShownPosition);
    field("topContentHidenPosition", self._topContentHidenPosition);
    field("bottomContentShownPosition", self._bottomContentShownPosition);
    field("bottomContentHidenPosition", self._bottomContentHidenPosition);
    // The one optional reference: a view without a background group still slides its blocks.
    field.Optional("background", self._background);
    field("topContent", self._topContent);
    field("bottomContent", self._bottomContent);
}

// _duration is overwritten with the movement's time after the base has been initialised, so code
// that works from the main duration follows movementDuration. A later change to _movementDuration
// alone would not reach it.
void UIVerticalMovementTransition::Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                                              std::function<void()> endHidingCallback) {
    UIViewTransition::Initialize(view, std::move(endShowingCallback), std::move(endHidingCallback));
    _duration = _movementDuration;
}

// The four state methods go through this virtual, so an override that poses more widgets covers
// them all. AddMovement does not call it, and such widgets need tweens of their own.
void UIVerticalMovementTransition::Pose(bool shown) {
    if (_topContent)
        _topContent->SetAnchoredPosition(shown ? _topContentShownPosition : _topContentHidenPosition);
    if (_bottomContent)
        _bottomContent->SetAnchoredPosition(shown ? _bottomContentShownPosition
                                                  : _bottomContentHidenPosition);
    if (_background) _background->SetAlpha(shown ? _shownBackgroundAlpha : _hidenBackgroundAlpha);
}

void UIVerticalMovementTransition::AddMovement(Engine::SequenceHandle& sequence, bool shown, float fadeAt) {
    // The "in" ease belongs to showing and the "out" ease to hiding.
    const Engine::Ease ease = shown ? _movementInEase : _movementOutEase;
    if (_topContent)
        sequence.Insert(0, TweenAnchoredPosition(*_topContent,
                                                 shown ? _topContentShownPosition : _topContentHidenPosition,
                                                 _movementDuration)
                               .SetEase(ease));
    // Starts at 0 with the top block and lasts as long, so the two arrive together. With the
    // default positions the top one travels from y 1200 to 0 and the bottom one from −1200 to 0.
    if (_bottomContent)
        sequence.Insert(
            0, TweenAnchoredPosition(*_bottomContent,
                                     shown ? _bottomContentShownPosition : _bottomContentHidenPosition,
                                     _movementDuration)
                   .SetEase(ease));
    // The fade has its own length and is placed by fadeAt. With the defaults, a fadeAt of 0.4
    // makes it run from 0.4 s to 0.6 s and end with the movement.
    if (_background)
        sequence.Insert(
            fadeAt,
            TweenAlpha(*_background, shown ? _shownBackgroundAlpha : _hidenBackgroundAlpha, _fadeDuration)
                .SetEase(Engine::Ease::Linear));
}

}  // namespace Halvex::FrameworkUI::detail
