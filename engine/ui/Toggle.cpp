/*
 * Keeps the graphic's enabled state matched to the toggle's value, reapplying it when the value
 * changes, a graphic is assigned or the component is enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    // Runs before the event, so a listener finds the value and its graphic already in agreement.
    ShowGraphic();
    if (notify) OnValueChanged.Raise(_isOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

bool Toggle::IsInteractable() const {
    return Interactable && CanvasGroup::InteractableAt(GetNode());
}

void Toggle::HandlePointerClick(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    eventData.Used = true;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

}  // namespace Engine::UI
