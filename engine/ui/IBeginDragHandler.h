#pragma once
// IBeginDragHandler: implemented by a component that takes this pointer notification. Receives the start of a
// drag: the pressed pointer moved past the drag threshold. The EventSystem delivers it to the hit node or its
// nearest ancestor with such a component. Not owned: an interface of a component.

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void HandleBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
