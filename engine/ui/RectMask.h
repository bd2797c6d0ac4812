#pragma once
// RectMask: clips everything below its node to its rect, both for drawing (a clip rect in the draw
// list) and for the pointer (a point outside it hits nothing below). Its own graphic is not clipped.
// Clipping is to the rect's axis-aligned bounds in canvas space. A component, owned by its node.

#include "engine/core/Component.h"

namespace Engine::UI {

class RectMask : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
