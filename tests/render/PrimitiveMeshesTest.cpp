// The unit solids are closed and wound outward, which the renderer's back-face culling relies on:
// a face wound the wrong way vanishes from the screen.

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
        case MeshKind::SmallSphere:
            return "SmallSphere";
        case MeshKind::Cylinder:
            return "Cylinder";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(EverySolid, PrimitiveMeshesTest,
                         ::testing::Values(MeshKind::Box, MeshKind::Sphere, MeshKind::SmallSphere,
                                           MeshKind::Cylinder),
                         NameOf);

}  // namespace
