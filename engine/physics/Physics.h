#pragma once
// Physics: ray casts against the trigger boxes of the World's active nodes, filtered by layer.
// Owned by the World; holds no state of its own beyond the layer names.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class World;
class Node;
class BoxTrigger;

struct Ray {
    glm::vec3 Origin{0};
    glm::vec3 Direction{0, 0, 1};  // unit length
    glm::vec3 At(float t) const { return Origin + Direction * t; }
};

struct RaycastHit {
    BoxTrigger* Trigger = nullptr;
    Node* HitNode = nullptr;
    float Distance = 0;
    glm::vec3 Point{0};
};

class Physics {
public:
    explicit Physics(World& world) : _world(world) {}

    // Bit of a named layer; layers are numbered in the order they are first named.
    int LayerBit(const std::string& layer);
    int Mask(std::initializer_list<std::string> layers);

    // The nearest trigger hit within maxDistance on the layers of mask (-1: every layer).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int mask = -1);

private:
    World& _world;
    std::vector<std::string> _layers;
};

// Distance along the ray to the box, or nothing (a ray starting inside hits at 0).
std::optional<float> IntersectRayBox(const Ray& ray, const glm::vec3& lo, const glm::vec3& hi);

}  // namespace Engine
