#pragma once
// EventSystem: delivers the pointer to the widgets. The front end (or a test) calls PointerDown /
// PointerMove / PointerUp with screen pixels; the system finds the top-most element that takes
// input and sends it the handler notifications (IPointerDownHandler … IEndDragHandler) on the hit
// node or its nearest ancestor that has the handler, so a button's label passes the click to its
// button. A component, owned by its node; one per World (Find locates it).
//
// Hit order: screen canvases by descending SortingOrder (the later in tree order first on a tie),
// within a canvas the last drawn element first; then world canvases along the camera's ray, the
// nearest first. Skipped: inactive nodes, disabled graphics, graphics with RaycastTarget false,
// subtrees under a CanvasGroup that does not block raycasts, and points outside a RectMask above.
//
// A press followed by a move past DragThreshold starts a drag of the nearest drag handler above the
// pressed element (a scroll view under a button); if that is not the element that took the press,
// the press is released at once (pointer-up, no click). Up goes to the element that took the press;
// click only when the release is over that same element and no other element took the drag.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class Camera;
class World;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class RectTransform;

struct UIRaycastResult {
    Node* HitNode = nullptr;  // the graphic's node
    Canvas* HitCanvas = nullptr;
    glm::vec2 CanvasPoint{0};  // the point in the hit canvas's space
    float Distance = 0;        // along the camera ray for world canvases; 0 for screen canvases
};

class EventSystem : public Component {
public:
    // Screen pixels a pressed pointer must move before it drags.
    float DragThreshold = 12;
    // The camera whose rays reach world canvases (none: world canvases take no input).
    Ref<Camera> WorldCamera;

    void PointerDown(int pointerId, glm::vec2 screen);
    void PointerMove(int pointerId, glm::vec2 screen);
    void PointerUp(int pointerId, glm::vec2 screen);
    // Ends every pressed pointer without a click (focus lost, scene reload).
    void CancelAll();

    // The top-most element that takes input at a screen point, if any.
    std::optional<UIRaycastResult> Raycast(glm::vec2 screen) const;
    // Every element at a screen point, top-most first (for tools and tests).
    std::vector<UIRaycastResult> RaycastAll(glm::vec2 screen) const;

    // True while the pointer is pressed.
    bool IsPressed(int pointerId) const;

    // The EventSystem of a World (the first found in tree order), if any.
    static EventSystem* Find(World& world);

    // The nearest component at or above node that implements Handler, if any.
    template <class Handler>
    static Handler* FindHandler(Node* node);

    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData Data;
        Ref<Node> Press;
        Ref<Node> Drag;
        bool Pressed = false;
        bool ClickEligible = false;
    };
    Pointer& Get(int pointerId);
    Pointer* Existing(int pointerId);
    void MoveTo(Pointer& p, glm::vec2 screen);

    std::vector<Pointer> _pointers;
};

}  // namespace Engine::UI

#include "engine/ui/detail/FindHandler.h"
