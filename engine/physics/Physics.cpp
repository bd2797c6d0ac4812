/*
 * Finds the nearest trigger box along a ray by testing boxes one by one, with no spatial index.
 * Raycast walks the World's roots, skips nodes by layer bit and hands each enabled box's world
 * bounds to IntersectRayBox. Layer names are registered on first use, even when that use is a ray
 * cast.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/BoxTrigger.h"

namespace Engine {

Bounds BoxTrigger::WorldBounds() const {
    const Node& n = GetNode();
    // A mirrored node has a negative scale; without abs, Min and Max would swap on that axis.
    glm::vec3 scale = glm::abs(n.LossyScale());
    return {n.TransformPoint(Center), Size * scale};
}

int Physics::LayerBit(const std::string& layer) {
    auto it = std::find(_layers.begin(), _layers.end(), layer);
    size_t index = static_cast<size_t>(it - _layers.begin());
    if (it == _layers.end()) _layers.push_back(layer);
    // The shift stays within 0 to 30, clear of the sign bit, so no mask built from layer bits
    // equals -1.
    return 1 << static_cast<int>(index % 31);
}

int Physics::Mask(std::initializer_list<std::string> layers) {
    int mask = 0;
    for (auto& l : layers) mask |= LayerBit(l);
    return mask;
}

std::optional<float> IntersectRayBox(const Ray& ray, const glm::vec3& lo, const glm::vec3& hi) {
    float tMin = 0, tMax = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a) {
        float o = ray.Origin[a], d = ray.Direction[a];
        if (std::abs(d) < 1e-12f) {
            if (o < lo[a] || o > hi[a]) return std::nullopt;
            continue;
        }
        // Entry and exit distances for this pair of faces: from z = -5 along +z, a box from -1 to
        // 1 gives 4 and 6. From z = 0 it gives -1 and 1, and tMin stays 0.
        float t1 = (lo[a] - o) / d, t2 = (hi[a] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int mask) {
    std::optional<RaycastHit> best;
    for (auto& root : _world.Roots()) {
        root->Walk(false, [&](const Node& n) {
            if (mask != -1 && !(mask & LayerBit(n.Layer()))) return true;
            for (BoxTrigger* box : n.GetComponents<BoxTrigger>()) {
                if (!box->IsActiveAndEnabled()) continue;
                Bounds b = box->WorldBounds();
                auto t = IntersectRayBox(ray, b.Min(), b.Max());
                if (!t || *t > maxDistance) continue;
                if (!best || *t < best->Distance) best = RaycastHit{box, &box->GetNode(), *t, ray.At(*t)};
            }
            return true;
        });
    }
    return best;
}

}  // namespace Engine
