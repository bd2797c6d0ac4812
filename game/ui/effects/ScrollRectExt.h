#pragma once
// ScrollRectExt: a scroll view inside another one (a vertical list on a page that the player swipes
// sideways). A drag that starts mostly across the directions this view scrolls (sideways, as the
// engine's scroll view only scrolls up and down) is handed to the drag handlers of every ancestor,
// nearest first, until it ends; any other drag scrolls this view. The first touch, which may become
// a drag, reaches the ancestors' scroll views as well as this one, so all of them stop coasting.
// A component, owned by its node.

#include "engine/ui/ScrollRect.h"

namespace Halvex::FrameworkUI {

class ScrollRectExt : public Engine::UI::ScrollRect {
public:
    // The engine's scroll view moves its content up and down only.
    static constexpr bool CanScrollHorizontally = false;
    static constexpr bool CanScrollVertically = true;

    // True while the current drag belongs to the ancestors.
    bool RouteToParent() const { return _routeToParent; }

    void HandlePointerDown(Engine::UI::PointerEventData& eventData) override;
    void HandleBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void HandleDrag(Engine::UI::PointerEventData& eventData) override;
    void HandleEndDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    // Calls `call` on every active component of Handler on the ancestors, the nearest node first.
    template <class Handler, class Call>
    void ForEachAncestor(Call call);

    bool _routeToParent = false;
};

}  // namespace Halvex::FrameworkUI
