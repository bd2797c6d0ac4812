#pragma once
// ScrollRect: a vertical scroll view. The Content rect moves up and down inside the Viewport rect
// (the ScrollRect's own rect when no viewport is set) by drag, then coasts with inertia that decays
// by DecelerationRate per second. At the ends it either clamps or, elastic, lets the content go past
// and springs it back over about Elasticity seconds. NormalizedPosition is 1 at the top of the
// content and 0 at its bottom. Ticked in LateUpdate with real time; Tick(dt) steps it directly.
// A component, owned by its node; it does not own its content or viewport (weak handles).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace Engine::UI {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;  // seconds to spring back (about)
    bool Inertia = true;
    float DecelerationRate = 0.135f;  // fraction of the velocity left after one second
    // Raised with NormalizedPosition when the content moves.
    Event<float> OnValueChanged;

    // 1: the content's top at the viewport's top; 0: its bottom at the viewport's bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);
    // Canvas pixels per second, positive upward.
    float Velocity() const { return _velocity; }
    void SetVelocity(float velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = 0; }
    bool IsDragging() const { return _dragging; }

    // Advances inertia and the elastic spring by dt seconds.
    void Tick(float dt);

    void HandlePointerDown(PointerEventData& eventData) override;
    void HandleBeginDrag(PointerEventData& eventData) override;
    void HandleDrag(PointerEventData& eventData) override;
    void HandleEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* ViewRect() const;
    // How far the content lies beyond the allowed range if moved by delta (0 inside).
    float Overshoot(float delta) const;
    void SetContentY(float y);
    float ScaleFactor() const;

    bool _dragging = false;
    float _velocity = 0;
    float _dragStartContentY = 0;
    glm::vec2 _dragStartPointer{0};
    float _prevContentY = 0;
    float _lastDragDt = 0;
};

}  // namespace Engine::UI
