/*
 * Sends a drag either to this scroll view or to the handlers on its ancestors. HandleBeginDrag
 * chooses from the movement since the press and stores the choice in _routeToParent; HandleDrag
 * and HandleEndDrag follow that flag, even if the finger changes direction later.
 */
#include "game/ui/effects/ScrollRectExt.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Halvex::FrameworkUI {

using Engine::UI::PointerEventData;

template <class Handler, class Call>
void ScrollRectExt::ForEachAncestor(Call call) {
    for (Engine::Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (!n->ActiveInHierarchy()) continue;
        // By index: a handler may add components to its node while it is called.
        for (size_t i = 0; i < n->Components().size(); ++i) {
            Engine::Component* c = n->Components()[i].get();
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            // The cast matches by interface, so any component that implements Handler is called,
            // not just scroll views.
            if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
        }
    }
}

void ScrollRectExt::HandlePointerDown(PointerEventData& eventData) {
    // The qualified call skips overrides: a ScrollRectExt ancestor would otherwise walk its own
    // ancestors again and the outer views would get the same press repeatedly.
    ForEachAncestor<Engine::UI::ScrollRect>(
        [&](Engine::UI::ScrollRect& s) { s.ScrollRect::HandlePointerDown(eventData); });
    ScrollRect::HandlePointerDown(eventData);
}

void ScrollRectExt::HandleBeginDrag(PointerEventData& eventData) {
    glm::vec2 d = eventData.Position - eventData.PressPosition;
    // A movement of (30, 10) is across and goes to the ancestors; (10, 30) scrolls here, and so
    // does an exact diagonal, as neither comparison is true.
    bool across = std::abs(d.x) > std::abs(d.y);
    bool along = std::abs(d.x) < std::abs(d.y);
    _routeToParent = (!CanScrollHorizontally && across) || (!CanScrollVertically && along);
    if (_routeToParent)
        ForEachAncestor<Engine::UI::IBeginDragHandler>([&](auto& h) { h.HandleBeginDrag(eventData); });
    else
        ScrollRect::HandleBeginDrag(eventData);
}

void ScrollRectExt::HandleDrag(PointerEventData& eventData) {
    if (_routeToParent)
        ForEachAncestor<Engine::UI::IDragHandler>([&](auto& h) { h.HandleDrag(eventData); });
    else
        ScrollRect::HandleDrag(eventData);
}

void ScrollRectExt::HandleEndDrag(PointerEventData& eventData) {
    if (_routeToParent)
        ForEachAncestor<Engine::UI::IEndDragHandler>([&](auto& h) { h.HandleEndDrag(eventData); });
    else
        ScrollRect::HandleEndDrag(eventData);
    _routeToParent = false;
}

void ScrollRectExt::OnDisable() {
    // Keeps RouteToParent from staying true after a drag cut short by disabling.
    _routeToParent = false;
    ScrollRect::OnDisable();
}

}  // namespace Halvex::FrameworkUI
