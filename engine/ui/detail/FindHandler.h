#pragma once
// EventSystem::FindHandler: the walk up from a hit node to the first component with a handler.

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Engine::UI {

template <class Handler>
Handler* EventSystem::FindHandler(Node* node) {
    for (Node* n = node; n; n = n->Parent()) {
        if (!n->ActiveInHierarchy()) continue;
        for (auto& c : n->Components()) {
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) return h;
        }
    }
    return nullptr;
}

}  // namespace Engine::UI
