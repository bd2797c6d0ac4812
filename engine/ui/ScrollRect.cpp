#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

float ScrollRect::NormalizedPosition() const {
    return 1;
}
void ScrollRect::SetNormalizedPosition(float) {}
void ScrollRect::Tick(float) {}
void ScrollRect::HandlePointerDown(PointerEventData&) {}
void ScrollRect::HandleBeginDrag(PointerEventData&) {}
void ScrollRect::HandleDrag(PointerEventData&) {}
void ScrollRect::HandleEndDrag(PointerEventData&) {}
void ScrollRect::LateUpdate() {}
void ScrollRect::OnDisable() {}
RectTransform* ScrollRect::ViewRect() const {
    return nullptr;
}
float ScrollRect::Overshoot(float) const {
    return 0;
}
void ScrollRect::SetContentY(float) {}
float ScrollRect::ScaleFactor() const {
    return 1;
}

}  // namespace Engine::UI
