/*
 * Turns pointer presses, moves and releases into calls on the handlers of UI nodes. Each event
 * raycasts the canvases, screen ones before world ones, and the front hit decides what lies under
 * the pointer. PointerDown picks the press and drag nodes, and later events go to those nodes even
 * when the pointer has left them. PointerMove and PointerUp do nothing for a pointer that is not
 * pressed, so a press has to come first; PointerUp or CancelAll ends it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasList.h"

namespace Engine::UI {

namespace {

// The node of the nearest handler at or above node.
template <class Handler>
Node* HandlerNode(Node* node) {
    Handler* h = EventSystem::FindHandler<Handler>(node);
    auto* c = dynamic_cast<Component*>(h);
    return c ? &c->GetNode() : nullptr;
}

// The handler on exactly this node (the element that took the press or the drag).
template <class Handler>
Handler* HandlerOn(Node* node) {
    // Checked at every call, because a node chosen at press time may be destroyed or deactivated
    // before the release; it then gets no event.
    if (!node || node->IsDestroyed() || !node->ActiveInHierarchy()) return nullptr;
    for (auto& c : node->Components())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<Handler*>(c.get())) return h;
    return nullptr;
}

// Canvas-space hits below node in drawing order (the last one is on top).
void HitsIn(const Node& node, Canvas& canvas, glm::vec2 p, float distance,
            std::vector<UIRaycastResult>& out) {
    // A node that is inactive, has no rect or has a non-blocking group ends the walk for its whole
    // subtree, so nothing below it can be hit.
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    RectTransform* rect = node.GetComponent<RectTransform>();
    if (!rect) return;
    if (CanvasGroup* g = rect->GetCanvasGroup(); g && !g->BlocksRaycasts) return;
    Graphic* graphic = rect->GetGraphic();
    bool inside = rect->ContainsCanvasPoint(p);
    if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget && inside)
        out.push_back({const_cast<Node*>(&node), &canvas, p, distance});
    // Only a mask cuts off children here. Without one, a child that sticks out of its parent's
    // rect can still be hit.
    if (rect->GetMask() && !inside) return;
    for (auto& child : node.Children()) HitsIn(*child, canvas, p, distance, out);
}

void CanvasHits(Canvas& canvas, glm::vec2 p, float distance, std::vector<UIRaycastResult>& out) {
    // Only the hits added by this canvas are reversed; those of canvases handled earlier stay in
    // front.
    size_t first = out.size();
    HitsIn(canvas.GetNode(), canvas, p, distance, out);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());  // top-most first
}

}  // namespace

std::vector<UIRaycastResult> EventSystem::RaycastAll(glm::vec2 screen) const {
    std::vector<UIRaycastResult> out;
    std::vector<Canvas*> canvases;
    Detail::CollectCanvases(GetWorld(), canvases);
    // Screen canvases are over the world: the last drawn first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->IsScreenSpace()) CanvasHits(**it, (*it)->ScreenToCanvas(screen), 0, out);

    // World canvases need an enabled camera; without one the result holds the screen canvas hits
    // alone.
    Camera* camera = WorldCamera.Get();
    if (!camera || !camera->IsActiveAndEnabled()) return out;
    Ray ray = camera->ScreenPointToRay(screen);
    struct Candidate {
        Canvas* Target;
        glm::vec2 Point;
        float Distance;
    };
    std::vector<Candidate> world;
    for (Canvas* canvas : canvases) {
        if (canvas->IsScreenSpace()) continue;
        // The ray in the canvas's local space meets its plane z = 0.
        glm::mat4 toLocal = canvas->GetNode().WorldToLocal();
        glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.Origin, 1));
        glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.Direction, 0));
        // A ray parallel to the canvas plane never meets it, and dividing by a d.z near zero would
        // give a useless point.
        if (std::abs(d.z) < 1e-9f) continue;
        // With o.z = 10 and d.z = -2, t is 5 and the ray reaches z = 0. A negative t means the
        // plane lies behind the ray's origin.
        float t = -o.z / d.z;
        if (t < 0) continue;
        glm::vec3 local = o + d * t;
        // Measured in world space, so canvases whose nodes have different scales can be compared.
        float distance = glm::length(canvas->GetNode().TransformPoint(local) - ray.Origin);
        world.push_back({canvas, glm::vec2(local), distance});
    }
    // Nearest first; the stable sort keeps canvases at equal distance in the order they were
    // collected.
    std::stable_sort(world.begin(), world.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Distance < b.Distance; });
    for (auto& c : world) CanvasHits(*c.Target, c.Point, c.Distance, out);
    return out;
}

std::optional<UIRaycastResult> EventSystem::Raycast(glm::vec2 screen) const {
    auto all = RaycastAll(screen);
    if (all.empty()) return std::nullopt;
    return all.front();
}

void EventSystem::PointerDown(int pointerId, glm::vec2 screen) {
    // A second press without a release first ends the old one at its last position, so its
    // handlers get their up and end-drag calls before the state is overwritten.
    if (Pointer* old = Existing(pointerId); old && old->Pressed) PointerUp(pointerId, old->Data.Position);
    Pointer& p = Get(pointerId);
    auto hit = Raycast(screen);
    p.Data = {};
    p.Data.PointerId = pointerId;
    p.Data.Position = p.Data.PressPosition = screen;
    p.Data.Hit = hit ? hit->HitNode : nullptr;
    p.Data.HitCanvas = hit ? hit->HitCanvas : nullptr;
    p.Pressed = true;
    p.ClickEligible = true;

    // The nearest down handler takes the press, and a click handler is the fallback. The choice
    // matters at release: a click is sent only if the click handler found then is on this same
    // node.
    Node* pressNode = HandlerNode<IPointerDownHandler>(p.Data.Hit);
    if (!pressNode) pressNode = HandlerNode<IPointerClickHandler>(p.Data.Hit);
    Node* dragNode = HandlerNode<IDragHandler>(p.Data.Hit);
    p.Press = pressNode;
    p.Drag = dragNode;
    p.Data.PressTarget = pressNode;
    p.Data.DragTarget = dragNode;
    if (auto* h = HandlerOn<IPointerDownHandler>(pressNode)) h->HandlePointerDown(p.Data);
}

// The pointer's position, movement and what lies under it now.
void EventSystem::MoveTo(Pointer& p, glm::vec2 screen) {
    auto hit = Raycast(screen);
    // Must be computed before Position is overwritten: moving from (10, 10) to (13, 14) gives (3,
    // 4).
    p.Data.Delta = screen - p.Data.Position;
    p.Data.Position = screen;
    p.Data.Hit = hit ? hit->HitNode : nullptr;
    p.Data.HitCanvas = hit ? hit->HitCanvas : nullptr;
    p.Data.Used = false;
}

void EventSystem::PointerMove(int pointerId, glm::vec2 screen) {
    Pointer* found = Existing(pointerId);
    if (!found || !found->Pressed) return;
    Pointer& p = *found;
    MoveTo(p, screen);

    Node* dragNode = p.Drag.Get();
    // The distance is taken from the press position, not the last move, so slow movement adds up:
    // with a threshold of 10, two moves of 6 in one direction start the drag on the second, at 12.
    if (!p.Data.Dragging && dragNode && glm::length(screen - p.Data.PressPosition) >= DragThreshold) {
        p.Data.Dragging = true;
        if (auto* h = HandlerOn<IBeginDragHandler>(dragNode)) h->HandleBeginDrag(p.Data);
        // The drag belongs to another element (a scroll view under a button): the press ends here.
        Node* pressNode = p.Press.Get();
        // When one node takes both press and drag, it keeps the press and can still be clicked at
        // release.
        if (pressNode && pressNode != p.Drag.Get()) {
            p.ClickEligible = false;
            // Cleared before the up call, so PointerUp does not send this node a second one.
            p.Press.Reset();
            p.Data.PressTarget = nullptr;
            if (auto* h = HandlerOn<IPointerUpHandler>(pressNode)) h->HandlePointerUp(p.Data);
        }
    }
    // Also runs on the move that started the drag, so the handler gets its begin and first drag
    // calls together.
    if (p.Data.Dragging)
        if (auto* h = HandlerOn<IDragHandler>(p.Drag.Get())) h->HandleDrag(p.Data);
}

void EventSystem::PointerUp(int pointerId, glm::vec2 screen) {
    Pointer* found = Existing(pointerId);
    if (!found || !found->Pressed) return;
    Pointer& p = *found;
    MoveTo(p, screen);
    // Cleared before any handler runs, so a handler that calls PointerUp or CancelAll does not end
    // this press twice.
    p.Pressed = false;

    Node* pressNode = p.Press.Get();
    if (auto* h = HandlerOn<IPointerUpHandler>(pressNode)) h->HandlePointerUp(p.Data);
    // Press is read again because the up handler has just run and may have changed it. The order
    // of calls is up, click, end drag.
    if (p.ClickEligible && pressNode && p.Press.Get() == pressNode &&
        HandlerNode<IPointerClickHandler>(p.Data.Hit) == pressNode)
        if (auto* h = HandlerOn<IPointerClickHandler>(pressNode)) h->HandlePointerClick(p.Data);
    if (p.Data.Dragging)
        if (auto* h = HandlerOn<IEndDragHandler>(p.Drag.Get())) h->HandleEndDrag(p.Data);
    p.Data.Dragging = false;
    p.Press.Reset();
    p.Drag.Reset();
}

// Ends every held press with up and end-drag calls but no click. Hit is null during these calls,
// while Position keeps its last value.
void EventSystem::CancelAll() {
    for (auto& p : _pointers) {
        if (!p.Pressed) continue;
        p.Pressed = false;
        p.Data.Hit = nullptr;
        if (auto* h = HandlerOn<IPointerUpHandler>(p.Press.Get())) h->HandlePointerUp(p.Data);
        if (p.Data.Dragging)
            if (auto* h = HandlerOn<IEndDragHandler>(p.Drag.Get())) h->HandleEndDrag(p.Data);
        p.Data.Dragging = false;
        p.Press.Reset();
        p.Drag.Reset();
    }
}

bool EventSystem::IsPressed(int pointerId) const {
    for (auto& p : _pointers)
        if (p.Data.PointerId == pointerId) return p.Pressed;
    return false;
}

// Returns the first match in root order, or null when the world has none.
EventSystem* EventSystem::Find(World& world) {
    for (auto& root : world.Roots())
        if (auto* e = root->GetComponentInChildren<EventSystem>()) return e;
    return nullptr;
}

// Handlers get their closing calls here, so no press or drag stays open while the system is
// disabled.
void EventSystem::OnDisable() {
    CancelAll();
}

// Reuses the entry of a known id and adds one otherwise; Existing only looks, so a move or release
// of an unknown pointer creates nothing.
EventSystem::Pointer& EventSystem::Get(int pointerId) {
    if (Pointer* p = Existing(pointerId)) return *p;
    _pointers.emplace_back();
    _pointers.back().Data.PointerId = pointerId;
    return _pointers.back();
}

EventSystem::Pointer* EventSystem::Existing(int pointerId) {
    for (auto& p : _pointers)
        if (p.Data.PointerId == pointerId) return &p;
    return nullptr;
}

}  // namespace Engine::UI
