#pragma once
// PrimitiveMeshes: the unit solids every figure and building piece is made of, generated once:
// a cube of side 1, a sphere of diameter 1 and a cylinder of diameter 1 and height 1 along y, all
// centred on the origin. Round solids come in several levels of detail, from fine for a part that
// covers many pixels to coarse for one that covers a few: the renderer picks the coarsest that still
// outlines the part within about half a pixel (DetailFor), so a small figure costs few triangles and
// looks the same. Round surfaces carry smooth normals, so their shading shows no facets. Stateless.

#include "render/MeshData.h"

namespace Liftwell::Render {

// Finest first within each shape.
enum class MeshKind : int {
    Box = 0,
    Sphere,         // 18 x 12
    MediumSphere,   // 12 x 6
    SmallSphere,    // 8 x 4
    TinySphere,     // 6 x 3
    Cylinder,       // 16 sides
    SmallCylinder,  // 8 sides
    // Open surfaces, for parts whose other faces are never seen:
    Tube,       // a cylinder's side, 16 sides: a capsule's middle, whose ends lie inside its balls
    SmallTube,  // 8 sides
    Disc,       // a cylinder's top cap, 16 sides: a flat mark on a floor, seen from above
};
inline constexpr int kMeshKindCount = 10;

class PrimitiveMeshes {
public:
    static MeshData Box();
    static MeshData Sphere(int segments = 18, int rings = 12);
    // `side` and `caps` choose the parts of the cylinder made.
    static MeshData Cylinder(int segments = 16, bool side = true, bool bottomCap = true, bool topCap = true);
    static MeshData Of(MeshKind kind);
    // Whether the mesh is a closed solid (the open surfaces are not).
    static bool IsClosed(MeshKind kind) { return kind < MeshKind::Tube; }

    // The sphere for a part `pixels` across on the screen.
    static MeshKind SphereFor(float pixels);
    // The cylinder (or its side alone) for a part `pixels` across on the screen.
    static MeshKind CylinderFor(float pixels);
    static MeshKind TubeFor(float pixels);
};

}  // namespace Liftwell::Render
