#pragma once
// PointerEventData: one pointer's state as handed to the pointer handlers. Positions are screen
// pixels with the origin at the bottom-left. Owned by the EventSystem; handlers only read it during
// the call (and may set Used).

#include <glm/glm.hpp>

namespace Engine {
class Node;
}

namespace Engine::UI {

class Canvas;

struct PointerEventData {
    int PointerId = 0;
    glm::vec2 Position{0};        // current
    glm::vec2 Delta{0};           // since the previous move
    glm::vec2 PressPosition{0};   // where the pointer went down
    Node* Hit = nullptr;          // the element under the pointer now (none over nothing)
    Node* PressTarget = nullptr;  // the node that took the press (its click handler)
    Node* DragTarget = nullptr;   // the node that takes the drag
    Canvas* HitCanvas = nullptr;  // the canvas of Hit
    bool Dragging = false;
    bool Used = false;  // a handler may mark the event handled
};

}  // namespace Engine::UI
