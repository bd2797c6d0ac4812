#pragma once
// IDragHandler: implemented by a component that takes this pointer notification. Receives every move of a
// pointer while it drags this element. The EventSystem delivers it to the hit node or its nearest ancestor
// with such a component. Not owned: an interface of a component.

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void HandleDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
