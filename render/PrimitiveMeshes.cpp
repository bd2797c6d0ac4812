#include "render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Liftwell::Render {

MeshData PrimitiveMeshes::Box() {
    MeshData m;
    // Each face: its outward axis and two in-plane axes u, v with u x v = the outward axis.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& f : faces) {
        glm::vec3 c = f[0] * 0.5f, u = f[1] * 0.5f, v = f[2] * 0.5f;
        uint16_t a = m.AddVertex(c - u - v), b = m.AddVertex(c + u - v), d = m.AddVertex(c + u + v),
                 e = m.AddVertex(c - u + v);
        m.AddTriangle(a, b, d);
        m.AddTriangle(a, d, e);
    }
    return m;
}

MeshData PrimitiveMeshes::Sphere(int segments, int rings) {
    MeshData m;
    const float pi = glm::pi<float>();
    // Rings from the south pole (y = -0.5) to the north pole; longitude turns from +x towards -z so
    // that (south-west, south-east, north-east) winds outward.
    for (int r = 0; r <= rings; ++r) {
        float lat = -pi / 2 + pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            float lon = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            m.AddVertex(0.5f * glm::vec3(std::cos(lat) * std::cos(lon), std::sin(lat),
                                         -std::cos(lat) * std::sin(lon)));
        }
    }
    auto at = [&](int r, int s) { return static_cast<uint16_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            uint16_t sw = at(r, s), se = at(r, s + 1), ne = at(r + 1, s + 1), nw = at(r + 1, s);
            if (r != 0) m.AddTriangle(sw, se, ne);
            if (r != rings - 1) m.AddTriangle(sw, ne, nw);
        }
    return m;
}

MeshData PrimitiveMeshes::Cylinder(int segments) {
    MeshData m;
    const float pi = glm::pi<float>();
    auto ring = [&](float y) {
        uint16_t first = static_cast<uint16_t>(m.Positions.size());
        for (int s = 0; s < segments; ++s) {
            float a = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            m.AddVertex({0.5f * std::cos(a), y, -0.5f * std::sin(a)});
        }
        return first;
    };
    uint16_t bottom = ring(-0.5f), top = ring(0.5f);
    auto idx = [&](uint16_t first, int s) { return static_cast<uint16_t>(first + (s % segments)); };
    for (int s = 0; s < segments; ++s) {
        m.AddTriangle(idx(bottom, s), idx(bottom, s + 1), idx(top, s + 1));
        m.AddTriangle(idx(bottom, s), idx(top, s + 1), idx(top, s));
    }
    // Caps as fans around their own centre vertex.
    uint16_t bottomCentre = m.AddVertex({0, -0.5f, 0}), topCentre = m.AddVertex({0, 0.5f, 0});
    for (int s = 0; s < segments; ++s) {
        m.AddTriangle(bottomCentre, idx(bottom, s + 1), idx(bottom, s));
        m.AddTriangle(topCentre, idx(top, s), idx(top, s + 1));
    }
    return m;
}

MeshData PrimitiveMeshes::Of(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return Box();
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::SmallSphere:
            return Sphere(8, 6);
        case MeshKind::Cylinder:
            return Cylinder();
    }
    return Box();
}

}  // namespace Liftwell::Render
