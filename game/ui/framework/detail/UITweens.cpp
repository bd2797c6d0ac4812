/*
 * Builds the framework's widget tweens from one template, which joins a getter, a setter and an
 * end value into a tween of the world's tween service. Each public function only chooses the
 * property and its value type. The handle goes back to the caller, who can still set an ease or
 * insert it into a sequence, as the popup and vertical-movement transitions do.
 */
#include "game/ui/framework/detail/UITweens.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Halvex::FrameworkUI::detail {

namespace {

// A tween of one value of component C read and written through a weak handle; the component's node
// is the target, so the tween is killed when the node dies.
template <class C, class V, class Get, class Set>
Engine::TweenHandle Make(C& component, V to, float duration, Get get, Set set) {
    // Both callbacks capture this handle by value and not the component reference, which could
    // dangle once the widget is destroyed while the tween still exists.
    Engine::Ref<C> ref(&component);
    // With the widget gone the getter still has to return something, so it yields a zero value;
    // the setter then does nothing, and that zero is written nowhere.
    std::function<V()> getter = [ref, get]() -> V { return ref ? get(*ref) : V{}; };
    std::function<void(V)> setter = [ref, set](V v) {
        if (ref) set(*ref, v);
    };
    Engine::TweenHandle tween = component.GetWorld().Tweens().To(getter, setter, to, duration);
    // The target is the node and not the component, so tweens of different widgets on one node
    // share a target.
    tween.SetTarget(&component.GetNode());
    return tween;
}

}  // namespace

Engine::TweenHandle TweenAlpha(Engine::UI::CanvasGroup& group, float to, float duration) {
    return Make(
        group, to, duration, [](Engine::UI::CanvasGroup& g) { return g.Alpha(); },
        [](Engine::UI::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Engine::TweenHandle TweenAnchoredPosition(Engine::UI::RectTransform& rect, glm::vec2 to, float duration) {
    return Make(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.AnchoredPosition(); },
        [](Engine::UI::RectTransform& r, glm::vec2 p) { r.SetAnchoredPosition(p); });
}

// Moves only the lower-left corner. Shifting a whole stretched rect without resizing it takes this
// and TweenOffsetMax together, by the same amount and over the same time.
Engine::TweenHandle TweenOffsetMin(Engine::UI::RectTransform& rect, glm::vec2 to, float duration) {
    return Make(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.OffsetMin(); },
        [](Engine::UI::RectTransform& r, glm::vec2 p) { r.SetOffsetMin(p); });
}

Engine::TweenHandle TweenOffsetMax(Engine::UI::RectTransform& rect, glm::vec2 to, float duration) {
    return Make(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.OffsetMax(); },
        [](Engine::UI::RectTransform& r, glm::vec2 p) { r.SetOffsetMax(p); });
}

Engine::TweenHandle TweenScale(Engine::UI::RectTransform& rect, glm::vec3 to, float duration) {
    return Make(
        rect, to, duration, [](Engine::UI::RectTransform& r) { return r.LocalScale(); },
        [](Engine::UI::RectTransform& r, glm::vec3 s) { r.SetLocalScale(s); });
}

// The colour is a vec4, so alpha is tweened too; pass the present alpha in `to` when only the hue
// should change.
Engine::TweenHandle TweenColor(Engine::UI::Graphic& graphic, glm::vec4 to, float duration) {
    return Make(
        graphic, to, duration, [](Engine::UI::Graphic& g) { return g.Color(); },
        [](Engine::UI::Graphic& g, glm::vec4 c) { g.SetColor(c); });
}

}  // namespace Halvex::FrameworkUI::detail
