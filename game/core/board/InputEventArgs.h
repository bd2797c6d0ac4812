#pragma once
// InputEventArgs: one pointer notification (finger id, position in screen pixels, the widget under it).

#include <glm/glm.hpp>

namespace Engine {
class Node;
}

namespace Halvex::Core {

struct InputEventArgs {
    int PointerId = 0;
    glm::vec2 ScreenPosition{0};
    Engine::Node* RectTransform = nullptr;  // the user-interface element under the pointer, if any
};

}  // namespace Halvex::Core
