#pragma once
// IPointerClickHandler: implemented by a component that takes this pointer notification. Receives a click: a
// release over the same element that took the press, with no drag taken by another element in between. The
// EventSystem delivers it to the hit node or its nearest ancestor with such a component. Not owned: an
// interface of a component.

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void HandlePointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
