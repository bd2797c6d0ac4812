#pragma once
// CanvasScaler: scales a screen canvas so that the whole reference width is always visible:
// scale = screen width / reference width, canvas height = screen height / scale. On a portrait phone
// taller than the reference the canvas is taller than 1920; on a wide screen it is shorter. A
// component beside the Canvas, owned by its node.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine::UI {

class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceResolution{1080, 1920};

    // Screen pixels per canvas pixel for a screen of this width (1 for a degenerate reference).
    float ScaleFor(glm::vec2 screenSize) const;
};

}  // namespace Engine::UI
