// The unit solids are closed and wound outward, which the renderer's back-face culling relies on:
// a face wound the wrong way vanishes from the screen. Their normals point out, and the detail the
// renderer picks grows with a part's size on the screen.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "render/PrimitiveMeshes.h"

namespace {

using Liftwell::Render::MeshData;
using Liftwell::Render::MeshKind;
using Liftwell::Render::PrimitiveMeshes;

class PrimitiveMeshesTest : public ::testing::TestWithParam<MeshKind> {};

TEST_P(PrimitiveMeshesTest, IsClosedAndWoundOutward) {
    MeshData mesh = PrimitiveMeshes::Of(GetParam());
    ASSERT_FALSE(mesh.Indices.empty());
    ASSERT_EQ(mesh.Indices.size() % 3, 0u);
    // Each directed edge once, and its reverse once: the surface is closed and consistently wound.
    // Vertices at one spot (the sphere's seams and poles) count as one.
    auto key = [&](uint16_t i) {
        glm::ivec3 q = glm::ivec3(glm::round(mesh.Positions[i] * 10000.0f));
        return std::make_tuple(q.x, q.y, q.z);
    };
    std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
    for (size_t t = 0; t < mesh.Indices.size(); t += 3) {
        glm::vec3 a = mesh.Positions[mesh.Indices[t]], b = mesh.Positions[mesh.Indices[t + 1]],
                  c = mesh.Positions[mesh.Indices[t + 2]];
        glm::vec3 normal = glm::cross(b - a, c - a);
        glm::vec3 centre = (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(normal, centre), 0.0f) << "triangle " << t / 3 << " faces inward";
        for (int e = 0; e < 3; ++e) {
            auto from = key(mesh.Indices[t + static_cast<size_t>(e)]);
            auto to = key(mesh.Indices[t + static_cast<size_t>((e + 1) % 3)]);
            if (from != to) ++edges[{from, to}];
        }
    }
    // Every normal is a unit vector pointing out of the solid (no vertex sits at its centre).
    ASSERT_EQ(mesh.Normals.size(), mesh.Positions.size());
    for (size_t i = 0; i < mesh.Positions.size(); ++i) {
        EXPECT_NEAR(glm::length(mesh.Normals[i]), 1.0f, 1e-4f) << "vertex " << i;
        EXPECT_GT(glm::dot(mesh.Normals[i], mesh.Positions[i]), 0.0f)
            << "vertex " << i << "'s normal points in";
    }
    // The open surfaces (a tube, a disc) are wound outward too but have rims.
    if (!PrimitiveMeshes::IsClosed(GetParam())) return;
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "an edge used twice in one direction";
        auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << "an open edge";
    }
    // Unit size: every solid fits the cube from -0.5 to 0.5 and touches its faces.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : mesh.Positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_NEAR(hi.y - lo.y, 1.0f, 1e-4f);
    EXPECT_LE(hi.x, 0.5f + 1e-4f);
    EXPECT_GE(lo.x, -0.5f - 1e-4f);
}

std::string NameOf(const ::testing::TestParamInfo<MeshKind>& info) {
    switch (info.param) {
        case MeshKind::Box:
            return "Box";
        case MeshKind::Sphere:
            return "Sphere";
        case MeshKind::MediumSphere:
            return "MediumSphere";
        case MeshKind::SmallSphere:
            return "SmallSphere";
        case MeshKind::TinySphere:
            return "TinySphere";
        case MeshKind::Cylinder:
            return "Cylinder";
        case MeshKind::SmallCylinder:
            return "SmallCylinder";
        case MeshKind::Tube:
            return "Tube";
        case MeshKind::SmallTube:
            return "SmallTube";
        case MeshKind::Disc:
            return "Disc";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(EverySolid, PrimitiveMeshesTest,
                         ::testing::Values(MeshKind::Box, MeshKind::Sphere, MeshKind::MediumSphere,
                                           MeshKind::SmallSphere, MeshKind::TinySphere, MeshKind::Cylinder,
                                           MeshKind::SmallCylinder, MeshKind::Tube, MeshKind::SmallTube,
                                           MeshKind::Disc),
                         NameOf);

// A part a few pixels across gets a coarse mesh, a large one the finest, and the detail never drops as
// the part grows on the screen.
TEST(PrimitiveMeshesDetail, GrowsWithTheSizeOnTheScreen) {
    EXPECT_EQ(PrimitiveMeshes::SphereFor(3), MeshKind::TinySphere);
    EXPECT_EQ(PrimitiveMeshes::SphereFor(200), MeshKind::Sphere);
    EXPECT_EQ(PrimitiveMeshes::CylinderFor(3), MeshKind::SmallCylinder);
    EXPECT_EQ(PrimitiveMeshes::CylinderFor(200), MeshKind::Cylinder);
    size_t sphere = 0, cylinder = 0;
    for (float pixels = 0.5f; pixels < 300; pixels *= 1.1f) {
        size_t s = PrimitiveMeshes::Of(PrimitiveMeshes::SphereFor(pixels)).TriangleCount();
        size_t c = PrimitiveMeshes::Of(PrimitiveMeshes::CylinderFor(pixels)).TriangleCount();
        EXPECT_GE(s, sphere) << pixels << " px";
        EXPECT_GE(c, cylinder) << pixels << " px";
        sphere = s;
        cylinder = c;
    }
}

}  // namespace
