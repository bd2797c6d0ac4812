#pragma once
// UIRect: an axis-aligned rectangle (position of the lower-left corner and size), a plain value.

#include <glm/glm.hpp>

namespace Engine::UI {

struct UIRect {
    glm::vec2 Position{0};  // lower-left corner
    glm::vec2 Size{0};

    static UIRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }
    glm::vec2 Min() const { return Position; }
    glm::vec2 Max() const { return Position + Size; }
    glm::vec2 Center() const { return Position + Size * 0.5f; }
    float Width() const { return Size.x; }
    float Height() const { return Size.y; }
    // Edges included, so two rects that touch both take a point on the shared edge.
    bool Contains(glm::vec2 p) const {
        return p.x >= Position.x && p.y >= Position.y && p.x <= Position.x + Size.x &&
               p.y <= Position.y + Size.y;
    }
    UIRect Intersect(const UIRect& o) const {
        glm::vec2 lo = glm::max(Min(), o.Min()), hi = glm::min(Max(), o.Max());
        return FromMinMax(lo, glm::max(lo, hi));
    }
    bool operator==(const UIRect&) const = default;
};

}  // namespace Engine::UI
