#pragma once
// Toggle: an on/off control. A click flips it (while interactable and not refused by a canvas
// group), raising OnValueChanged with the new value; the optional Graphic is shown only while on.
// A component, owned by its node.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine::UI {

class Graphic;

class Toggle : public Component, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;
    bool Interactable = true;

    bool IsOn() const { return _isOn; }
    // Sets the value; raises OnValueChanged when it changes and notify is true.
    void SetIsOn(bool on, bool notify = true);

    // The check mark, shown (enabled) only while the toggle is on.
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    // True when a click would flip it now (interactable, groups above allow it).
    bool IsInteractable() const;

    void HandlePointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void ShowGraphic() const;

    bool _isOn = false;
    Ref<Graphic> _graphic;
};

}  // namespace Engine::UI
