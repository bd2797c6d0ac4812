#include "game/ui/effects/FlyingObject.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/detail/QuadraticBezier.h"

namespace Halvex::Core {

namespace {
const Engine::UI::Canvas* CanvasOf(const Engine::Node& node, Engine::UI::RectTransform** rect) {
    *rect = node.GetComponent<Engine::UI::RectTransform>();
    return *rect ? (*rect)->GetCanvas() : nullptr;
}
}  // namespace

glm::vec3 FlyingObject::ToFlightSpace(const glm::vec3& world) const {
    Engine::UI::RectTransform* rect = nullptr;
    const Engine::UI::Canvas* canvas = CanvasOf(GetNode(), &rect);
    if (!canvas) return world;
    glm::vec2 point = Tools::CanvasExt::WidgetWorldToCanvasPoint(*canvas, world);
    return glm::vec3(point / canvas->ReferencePixelsPerUnit, world.z);
}

// A widget's pivot is moved onto the point by shifting its anchored position (in the parent's
// space), so anchors, pivot and the parents' scale and rotation all keep their meaning.
void FlyingObject::Place(const glm::vec3& point) {
    Engine::UI::RectTransform* rect = nullptr;
    const Engine::UI::Canvas* canvas = CanvasOf(GetNode(), &rect);
    if (!canvas) {
        GetNode().SetPosition(point);
        return;
    }
    glm::vec2 target = glm::vec2(point) * canvas->ReferencePixelsPerUnit;
    glm::vec2 pivot = glm::vec2(rect->LocalToCanvas() * glm::vec3(0, 0, 1));
    glm::vec2 delta = target - pivot;
    if (const Engine::UI::RectTransform* parent = rect->ParentRect()) {
        const glm::mat3& m = parent->LocalToCanvas();
        if (glm::determinant(m) == 0) return;  // a parent scaled to nothing: nowhere to go
        delta = glm::vec2(glm::inverse(m) * glm::vec3(delta, 0));
    }
    rect->SetAnchoredPosition(rect->AnchoredPosition() + delta);
}

FlyingObject& FlyingObject::Move(glm::vec3 from, glm::vec3 to, float duration,
                                 std::function<void()> callback) {
    _move.Stop();
    _move = StartRoutine(Fly(ToFlightSpace(from), ToFlightSpace(to), duration, std::move(callback)));
    return *this;
}

FlyingObject& FlyingObject::AddScaleTween(glm::vec3 from, glm::vec3 to, float duration, float delay) {
    _scale.Stop();
    _scale = StartRoutine(Scale(from, to, duration, delay));
    return *this;
}

// Contract: at (from.x, from.y, 0) at once; at the end of every frame while the elapsed e is below
// the duration, on the curve from → from + CurveOffset → to at t = e / duration for x and y, with z
// from.z + t (to.z - from.z); once e reaches the duration, on `to`, then the callback.
Engine::Routine FlyingObject::Fly(glm::vec3 from, glm::vec3 to, float duration,
                                  std::function<void()> callback) {
    Place(glm::vec3(from.x, from.y, 0));
    const Engine::Time& time = GetWorld().GetTime();
    const glm::vec2 start(from), control = start + glm::vec2(CurveOffset), end(to);
    float e = 0;
    for (;;) {
        co_await Engine::EndOfFrame{};
        if (e >= duration) break;
        const float t = e / duration;
        glm::vec2 xy = FrameworkUI::detail::QuadraticBezier(start, control, end, t);
        Place(glm::vec3(xy, from.z + std::clamp(t, 0.0f, 1.0f) * (to.z - from.z)));
        e += time.DeltaTime;
    }
    Place(to);
    if (callback) callback();
}

Engine::Routine FlyingObject::Scale(glm::vec3 from, glm::vec3 to, float duration, float delay) {
    Engine::Node& node = GetNode();
    node.SetLocalScale(from);
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    const Engine::Time& time = GetWorld().GetTime();
    float e = 0;
    for (;;) {
        co_await Engine::EndOfFrame{};
        if (e >= duration) break;
        node.SetLocalScale(from + (to - from) * std::clamp(e / duration, 0.0f, 1.0f));
        e += time.DeltaTime;
    }
    node.SetLocalScale(to);
}

}  // namespace Halvex::Core
