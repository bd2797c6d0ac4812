/*
 * Turns single widget properties into tweens. Each function passes ComponentTween the target value
 * with a getter and a setter for one property, and returns the handle unplayed by any code here.
 * The lambdas capture nothing: ComponentTween hands them the widget only while its weak handle
 * still resolves.
 */
#include "game/ui/framework/detail/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/detail/ComponentTween.h"

namespace Halvex::FrameworkUI::detail {

Engine::TweenHandle TweenAlpha(Engine::UI::CanvasGroup& group, float to, float duration) {
    // The type of `to` fixes the tweened type, here float, so the getter and setter must deal in
    // that same type.
    return ComponentTween(
        group, to, duration, [](Engine::UI::CanvasGroup& g) { return g.Alpha(); },
        [](Engine::UI::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Engine::TweenHandle TweenAnchoredPosition(Engine::UI::RectTransform& rect, glm::vec2 to, float duration) {
    return ComponentTween(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.AnchoredPosition(); },
        [](Engine::UI::RectTransform& r, glm::vec2 p) { r.SetAnchoredPosition(p); });
}

// Writes only the lower-left offset; the upper-right one has its own tween, so changing both takes
// two handles.
Engine::TweenHandle TweenOffsetMin(Engine::UI::RectTransform& rect, glm::vec2 to, float duration) {
    return ComponentTween(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.OffsetMin(); },
        [](Engine::UI::RectTransform& r, glm::vec2 p) { r.SetOffsetMin(p); });
}

Engine::TweenHandle TweenOffsetMax(Engine::UI::RectTransform& rect, glm::vec2 to, float duration) {
    return ComponentTween(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.OffsetMax(); },
        [](Engine::UI::RectTransform& r, glm::vec2 p) { r.SetOffsetMax(p); });
}

Engine::TweenHandle TweenScale(Engine::UI::RectTransform& rect, glm::vec3 to, float duration) {
    return ComponentTween(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.LocalScale(); },
        [](Engine::UI::RectTransform& r, glm::vec3 s) { r.SetLocalScale(s); });
}

// The target is a vec4, so alpha moves too: a colour-only change must carry the current alpha in
// `to`.
Engine::TweenHandle TweenColor(Engine::UI::Graphic& graphic, glm::vec4 to, float duration) {
    return ComponentTween(
        graphic, to, duration, [](Engine::UI::Graphic& g) { return g.Color(); },
        [](Engine::UI::Graphic& g, glm::vec4 c) { g.SetColor(c); });
}

}  // namespace Halvex::FrameworkUI::detail
