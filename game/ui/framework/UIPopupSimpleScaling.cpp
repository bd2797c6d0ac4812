/*
 * Supplies the scaling part of a popup transition: the flag picks the same scale for an immediate
 * pose and for a tween, so both agree on the ends.
 */
#include "game/ui/framework/UIPopupSimpleScaling.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIPopupSimpleScaling::BindFields(UIPopupSimpleScaling& self, UIFieldReader& field) {
    UIPopupTransition::BindFields(self, field);
    field("shownScale", self._shownScale);
    field("hiddenScale", self._hiddenScale);
}

void UIPopupSimpleScaling::PoseContent(bool shown) {
    if (ContentRect()) ContentRect()->SetLocalScale(shown ? _shownScale : _hiddenScale);
}

// Call only while there is a content rect, as it is dereferenced here.
Engine::TweenHandle UIPopupSimpleScaling::TweenContent(bool shown) {
    return detail::TweenScale(*ContentRect(), shown ? _shownScale : _hiddenScale, _duration);
}

}  // namespace Halvex::FrameworkUI
