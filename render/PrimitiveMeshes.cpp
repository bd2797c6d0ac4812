#include "render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Liftwell::Render {

namespace {

// The widest part, in pixels, that a round outline of `sides` sides draws within half a pixel of the
// true circle: the sagitta r (1 - cos(pi / sides)) stays under 0.5.
float WidestFor(int sides) {
    return 1.0f / (1.0f - std::cos(glm::pi<float>() / static_cast<float>(sides)));
}

}  // namespace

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
        uint16_t a = m.AddVertex(c - u - v, f[0]), b = m.AddVertex(c + u - v, f[0]),
                 d = m.AddVertex(c + u + v, f[0]), e = m.AddVertex(c - u + v, f[0]);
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
            glm::vec3 out(std::cos(lat) * std::cos(lon), std::sin(lat), -std::cos(lat) * std::sin(lon));
            m.AddVertex(0.5f * out, out);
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

MeshData PrimitiveMeshes::Cylinder(int segments, bool side, bool bottomCap, bool topCap) {
    MeshData m;
    const float pi = glm::pi<float>();
    auto direction = [&](int s) {
        float a = 2 * pi * static_cast<float>(s % segments) / static_cast<float>(segments);
        return glm::vec3(std::cos(a), 0, -std::sin(a));
    };
    // The side is smooth; each cap has its own ring of vertices so its edge stays sharp.
    auto ring = [&](float y, bool cap) {
        uint16_t first = static_cast<uint16_t>(m.Positions.size());
        for (int s = 0; s < segments; ++s)
            m.AddVertex(0.5f * direction(s) + glm::vec3(0, y, 0),
                        cap ? glm::vec3(0, y * 2, 0) : direction(s));
        return first;
    };
    auto idx = [&](uint16_t first, int s) { return static_cast<uint16_t>(first + (s % segments)); };
    if (side) {
        uint16_t bottom = ring(-0.5f, false), top = ring(0.5f, false);
        for (int s = 0; s < segments; ++s) {
            m.AddTriangle(idx(bottom, s), idx(bottom, s + 1), idx(top, s + 1));
            m.AddTriangle(idx(bottom, s), idx(top, s + 1), idx(top, s));
        }
    }
    // Caps as fans around their own centre vertex.
    if (bottomCap) {
        uint16_t rim = ring(-0.5f, true), centre = m.AddVertex({0, -0.5f, 0}, {0, -1, 0});
        for (int s = 0; s < segments; ++s) m.AddTriangle(centre, idx(rim, s + 1), idx(rim, s));
    }
    if (topCap) {
        uint16_t rim = ring(0.5f, true), centre = m.AddVertex({0, 0.5f, 0}, {0, 1, 0});
        for (int s = 0; s < segments; ++s) m.AddTriangle(centre, idx(rim, s), idx(rim, s + 1));
    }
    return m;
}

MeshData PrimitiveMeshes::Of(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return Box();
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::MediumSphere:
            return Sphere(12, 6);
        case MeshKind::SmallSphere:
            return Sphere(8, 4);
        case MeshKind::TinySphere:
            return Sphere(6, 3);
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::SmallCylinder:
            return Cylinder(8);
        case MeshKind::Tube:
            return Cylinder(16, true, false, false);
        case MeshKind::SmallTube:
            return Cylinder(8, true, false, false);
        case MeshKind::Disc:
            return Cylinder(16, false, false, true);
    }
    return Box();
}

MeshKind PrimitiveMeshes::SphereFor(float pixels) {
    if (pixels <= WidestFor(6)) return MeshKind::TinySphere;
    if (pixels <= WidestFor(8)) return MeshKind::SmallSphere;
    if (pixels <= WidestFor(12)) return MeshKind::MediumSphere;
    return MeshKind::Sphere;
}

MeshKind PrimitiveMeshes::CylinderFor(float pixels) {
    return pixels <= WidestFor(8) ? MeshKind::SmallCylinder : MeshKind::Cylinder;
}

MeshKind PrimitiveMeshes::TubeFor(float pixels) {
    return pixels <= WidestFor(8) ? MeshKind::SmallTube : MeshKind::Tube;
}

}  // namespace Liftwell::Render
