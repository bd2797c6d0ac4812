#pragma once
// MeshData: a triangle mesh on the CPU: positions, their outward normals (one per position; smooth
// where the surface is round, the face's own on flat faces) and 16-bit indices, three per triangle,
// wound so that (b - a) x (c - a) points out of the solid. Plain value; whoever builds it owns it.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Liftwell::Render {

struct MeshData {
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<uint16_t> Indices;

    void AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
        Indices.push_back(a);
        Indices.push_back(b);
        Indices.push_back(c);
    }
    uint16_t AddVertex(const glm::vec3& p, const glm::vec3& normal) {
        Positions.push_back(p);
        Normals.push_back(normal);
        return static_cast<uint16_t>(Positions.size() - 1);
    }
    size_t TriangleCount() const { return Indices.size() / 3; }
};

}  // namespace Liftwell::Render
