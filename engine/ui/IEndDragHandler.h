#pragma once
// IEndDragHandler: implemented by a component that takes this pointer notification. Receives the release of a
// pointer that was dragging this element. The EventSystem delivers it to the hit node or its nearest ancestor
// with such a component. Not owned: an interface of a component.

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void HandleEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
