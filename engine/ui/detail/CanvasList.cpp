/*
 * Gathers a world's canvases by a depth-first walk of its node tree, then sorts them in place.
 */
#include "engine/ui/detail/CanvasList.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::Detail {

namespace {

void Visit(const Node& node, std::vector<Canvas*>& out) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    for (auto& c : node.Components()) {
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsActiveAndEnabled()) {
            out.push_back(canvas);
            // Ends the walk of this branch, which keeps nested canvases out of the list; a
            // disabled canvas does not end it, so one below can still be listed.
            return;
        }
    }
    for (auto& child : node.Children()) Visit(*child, out);
}

}  // namespace

void CollectCanvases(World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (auto& root : world.Roots()) Visit(*root, out);
    // World canvases compare equal, so they stay in tree order: world, screen 5, screen 0 becomes
    // screen 0, screen 5, world.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->IsScreenSpace() != b->IsScreenSpace()) return a->IsScreenSpace();
        return a->IsScreenSpace() && a->SortingOrder < b->SortingOrder;
    };
    // A stable insertion sort: a handful of canvases, and unlike std::stable_sort it takes no
    // buffer from the heap each frame.
    for (auto it = out.begin(); it != out.end(); ++it)
        std::rotate(std::upper_bound(out.begin(), it, *it, before), it, it + 1);
}

}  // namespace Engine::UI::Detail
