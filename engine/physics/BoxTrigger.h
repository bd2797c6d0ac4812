#pragma once
// BoxTrigger: an axis-aligned trigger box on its node's layer, centred at the node's world position
// plus Center, of size Size (scaled by the node's world scale). Ray casts hit it. Owned by its node.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

struct Bounds {
    glm::vec3 Center{0};
    glm::vec3 Size{0};
    glm::vec3 Min() const { return Center - Size * 0.5f; }
    glm::vec3 Max() const { return Center + Size * 0.5f; }
    // Boundaries included.
    bool Contains(const glm::vec3& p) const {
        glm::vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

class BoxTrigger : public Component {
public:
    glm::vec3 Center{0};
    glm::vec3 Size{1};
    Bounds WorldBounds() const;
};

}  // namespace Engine
