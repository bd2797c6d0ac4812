/*
 * Supplies the sliding part of a popup transition: the base asks for the content to be placed at
 * one end or tweened to it, and one flag picks the position in both cases.
 */
#include "game/ui/framework/UIPopupSimpleMoving.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIPopupSimpleMoving::BindFields(UIPopupSimpleMoving& self, UIFieldReader& field) {
    UIPopupTransition::BindFields(self, field);
    field("shownAnchoredPosition", self._shownAnchoredPosition);
    field("hidenAnchoredPosition", self._hidenAnchoredPosition);
}

void UIPopupSimpleMoving::PoseContent(bool shown) {
    if (ContentRect())
        ContentRect()->SetAnchoredPosition(shown ? _shownAnchoredPosition : _hidenAnchoredPosition);
}

// Needs a content rect, which is dereferenced at once; PoseContent accepts its absence.
Engine::TweenHandle UIPopupSimpleMoving::TweenContent(bool shown) {
    return detail::TweenAnchoredPosition(*ContentRect(),
                                         shown ? _shownAnchoredPosition : _hidenAnchoredPosition, _duration);
}

}  // namespace Halvex::FrameworkUI
