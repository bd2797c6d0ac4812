#pragma once
// IPointerDownHandler: implemented by a component that takes this pointer notification. Receives the press of
// a pointer on its node or a node below it. The EventSystem delivers it to the hit node or its nearest
// ancestor with such a component. Not owned: an interface of a component.

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void HandlePointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
