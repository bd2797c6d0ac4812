/*
 * Registers the mask on its node's rect while enabled; disabling clears the slot only if it still
 * holds this mask.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void RectMask::OnEnable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->_mask = this;
}

void RectMask::OnDisable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>(); rect && rect->_mask == this)
        rect->_mask = nullptr;
}

}  // namespace Engine::UI
