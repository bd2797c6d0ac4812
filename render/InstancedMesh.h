#pragma once
// InstancedMesh: a static mesh in GL buffers drawn many times in one call, once per instance record.
// Instance records are made only of vec4 columns (a model matrix, then colours and parameters)
// that feed attributes 1, 2, … in order; the mesh's vertex positions are attribute 0 and a solid's
// vertex normals the attribute after the instance's last. Owned by the
// renderer's passes; needs a current GL context; move-only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/MeshData.h"
#include "render/detail/Gl.h"

namespace Liftwell::Render {

class InstancedMesh {
public:
    // `vertices` holds `components` floats per vertex, then 3 of its normal when `normals`; each
    // instance is `vec4PerInstance` vec4s.
    InstancedMesh(const std::vector<float>& vertices, int components, const std::vector<uint16_t>& indices,
                  int vec4PerInstance, bool normals = false);
    static InstancedMesh Solid(const MeshData& mesh, int vec4PerInstance);
    // The unit square (-0.5 … 0.5) in xy, two triangles.
    static InstancedMesh Quad(int vec4PerInstance);

    ~InstancedMesh();
    InstancedMesh(InstancedMesh&& other) noexcept;
    InstancedMesh& operator=(InstancedMesh&&) = delete;
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;

    template <class Instance>
    void Draw(const std::vector<Instance>& instances) {
        static_assert(sizeof(Instance) % (4 * sizeof(float)) == 0, "instance records are whole vec4 columns");
        DrawRaw(instances.data(), instances.size(), sizeof(Instance));
    }
    // `count` records from `first` (one batch of a longer list).
    template <class Instance>
    void Draw(const Instance* first, size_t count) {
        static_assert(sizeof(Instance) % (4 * sizeof(float)) == 0, "instance records are whole vec4 columns");
        DrawRaw(first, count, sizeof(Instance));
    }

private:
    void DrawRaw(const void* data, size_t count, size_t stride);

    GLuint _vao = 0, _vertexBuffer = 0, _indexBuffer = 0, _instanceBuffer = 0;
    GLsizei _indexCount = 0;
    int _vec4PerInstance = 0;
    size_t _capacity = 0;  // bytes of the instance buffer
};

}  // namespace Liftwell::Render
