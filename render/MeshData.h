#pragma once
// MeshData: a triangle mesh on the CPU: positions and 16-bit indices, three per triangle, wound so
// that (b - a) x (c - a) points out of the solid. Plain value; whoever builds it owns it.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Liftwell::Render {

struct MeshData {
    std::vector<glm::vec3> Positions;
    std::vector<uint16_t> Indices;

    void AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
        Indices.push_back(a);
        Indices.push_back(b);
        Indices.push_back(c);
    }
    uint16_t AddVertex(const glm::vec3& p) {
        Positions.push_back(p);
        return static_cast<uint16_t>(Positions.size() - 1);
    }
};

}  // namespace Liftwell::Render
