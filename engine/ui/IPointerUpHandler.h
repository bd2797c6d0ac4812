#pragma once
// IPointerUpHandler: implemented by a component that takes this pointer notification. Receives the release of
// a pointer that was pressed on it, wherever it is released. The EventSystem delivers it to the hit node or
// its nearest ancestor with such a component. Not owned: an interface of a component.

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void HandlePointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
