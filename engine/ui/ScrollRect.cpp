#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// How far the content goes when pulled `overStretch` past its end: ever less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target (the usual smooth-damp), for the elastic return.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = Viewport.Get()) return v;
    return GetNode().GetComponent<RectTransform>();
}

// Canvas pixels per unit of the content's anchored position (its parent's vertical scale).
float ScrollRect::ScaleFactor() const {
    RectTransform* content = Content.Get();
    RectTransform* parent = content ? content->ParentRect() : nullptr;
    if (!parent) return 1;
    float k = glm::length(glm::vec2(parent->LocalToCanvas()[1]));
    return k > 0 ? k : 1;
}

// Overshoot: with the content moved by delta (anchored units), the canvas-space distance that
// brings it back inside the view: content taller than the view must cover it; shorter content
// keeps its top at the view's top. 0 when inside.
float ScrollRect::Overshoot(float delta) const {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return 0;
    UIRect c = content->CanvasRect(), v = view->CanvasRect();
    float shift = delta * ScaleFactor();
    float top = c.Max().y + shift, bottom = c.Min().y + shift;
    if (c.Height() <= v.Height()) return v.Max().y - top;
    if (top < v.Max().y) return v.Max().y - top;
    if (bottom > v.Min().y) return v.Min().y - bottom;
    return 0;
}

void ScrollRect::SetContentY(float y) {
    RectTransform* content = Content.Get();
    if (!content) return;
    glm::vec2 p = content->AnchoredPosition();
    if (p.y == y) return;
    content->SetAnchoredPosition({p.x, y});
    OnValueChanged.Raise(NormalizedPosition());
}

float ScrollRect::NormalizedPosition() const {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return 1;
    UIRect c = content->CanvasRect(), v = view->CanvasRect();
    float hidden = c.Height() - v.Height();
    if (hidden <= 0) return v.Min().y > c.Min().y ? 1.0f : 0.0f;
    return (v.Min().y - c.Min().y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value) {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    value = std::clamp(value, 0.0f, 1.0f);
    UIRect c = content->CanvasRect(), v = view->CanvasRect();
    float hidden = std::max(0.0f, c.Height() - v.Height());
    float wantBottom = v.Min().y - value * hidden;
    StopMovement();
    SetContentY(content->AnchoredPosition().y + (wantBottom - c.Min().y) / ScaleFactor());
}

// Tick: while dragged, the velocity follows the drag (for the throw at release). Released, the
// content springs back inside (elastic), snaps inside (clamped) or coasts with the velocity decaying
// by DecelerationRate per second until it is below a pixel per second.
void ScrollRect::Tick(float dt) {
    RectTransform* content = Content.Get();
    if (!content || dt <= 0) return;
    float y = content->AnchoredPosition().y;
    float k = ScaleFactor();
    if (_dragging) {
        if (Inertia) {
            float dragVelocity = (y - _prevContentY) / dt;
            _velocity += (dragVelocity - _velocity) * std::min(1.0f, dt * 10);
        }
        _prevContentY = y;
        return;
    }
    float off = Overshoot(0) / k;
    if (off != 0 && Movement == MovementType::Elastic) {
        float v = _velocity;
        y = SmoothDamp(y, y + off, v, Elasticity, dt);
        _velocity = std::abs(v) < 1 ? 0 : v;
    } else if (off != 0 && Movement == MovementType::Clamped) {
        y += off;
        _velocity = 0;
    } else if (Inertia && _velocity != 0) {
        _velocity *= std::pow(DecelerationRate, dt);
        if (std::abs(_velocity) < 1) _velocity = 0;
        y += _velocity * dt;
        // Clamped content stops at the end it hits.
        if (Movement == MovementType::Clamped) {
            float back = Overshoot(y - content->AnchoredPosition().y) / k;
            if (back != 0) y += back, _velocity = 0;
        }
    } else {
        _velocity = 0;
    }
    _prevContentY = y;
    SetContentY(y);
}

void ScrollRect::HandlePointerDown(PointerEventData&) {
    StopMovement();
}

void ScrollRect::HandleBeginDrag(PointerEventData& eventData) {
    RectTransform* content = Content.Get();
    if (!content || !CanvasGroup::InteractableAt(GetNode())) return;
    _dragging = true;
    _velocity = 0;
    Canvas* canvas = content->GetCanvas();
    _dragStartPointer = canvas ? canvas->ScreenToCanvas(eventData.PressPosition) : eventData.PressPosition;
    _dragStartContentY = content->AnchoredPosition().y;
    _prevContentY = _dragStartContentY;
    eventData.Used = true;
}

void ScrollRect::HandleDrag(PointerEventData& eventData) {
    RectTransform* content = Content.Get();
    if (!_dragging || !content) return;
    Canvas* canvas = content->GetCanvas();
    glm::vec2 pointer = canvas ? canvas->ScreenToCanvas(eventData.Position) : eventData.Position;
    float k = ScaleFactor();
    float y = _dragStartContentY + (pointer.y - _dragStartPointer.y) / k;
    float off = Overshoot(y - content->AnchoredPosition().y);
    if (off != 0) {
        if (Movement == MovementType::Clamped) {
            y += off / k;
        } else if (Movement == MovementType::Elastic) {
            RectTransform* view = ViewRect();
            float viewHeight = view ? view->CanvasRect().Height() : 0;
            y += (off - RubberDelta(off, viewHeight)) / k;
        }
    }
    SetContentY(y);
    eventData.Used = true;
}

void ScrollRect::HandleEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    Tick(GetWorld().GetTime().UnscaledDeltaTime);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

}  // namespace Engine::UI
