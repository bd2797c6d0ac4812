#pragma once
// ComponentTween: a tween of one value of a component, read and written through a weak handle, so a
// component destroyed on its own leaves a tween that does nothing; the component's node is the
// target, so the tween dies with the node. A free function template; owns nothing.

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"

namespace Halvex::FrameworkUI::detail {

template <class C, class V, class Get, class Set>
Engine::TweenHandle ComponentTween(C& component, V to, float duration, Get get, Set set) {
    Engine::Ref<C> ref(&component);
    std::function<V()> getter = [ref, get]() -> V { return ref ? get(*ref) : V{}; };
    std::function<void(V)> setter = [ref, set](V v) {
        if (ref) set(*ref, v);
    };
    Engine::TweenHandle tween = component.GetWorld().Tweens().To(getter, setter, to, duration);
    tween.SetTarget(&component.GetNode());
    return tween;
}

}  // namespace Halvex::FrameworkUI::detail
