#pragma once
// PrimitiveMeshes: the unit solids every figure and building piece is made of, generated once:
// a cube of side 1, a sphere of diameter 1 (finely divided for heads and bodies, coarsely for small
// parts such as eyes and joints) and a cylinder of diameter 1 and height 1 along y, all centred on
// the origin. Stateless.

#include "render/MeshData.h"

namespace Liftwell::Render {

enum class MeshKind : int { Box = 0, Sphere, SmallSphere, Cylinder };
inline constexpr int kMeshKindCount = 4;

class PrimitiveMeshes {
public:
    static MeshData Box();
    static MeshData Sphere(int segments = 18, int rings = 12);
    static MeshData Cylinder(int segments = 16);
    static MeshData Of(MeshKind kind);
};

}  // namespace Liftwell::Render
