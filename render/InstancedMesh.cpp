/*
 * Sets up one vertex array that joins a fixed mesh with a buffer of per-instance records, then
 * draws from it. The constructor uploads vertices and indices once and records the attribute
 * layout; Solid and Quad prepare its input. Both Draw templates end in DrawRaw, which uploads the
 * records anew on each call, enlarging the instance buffer when they don't fit.
 */
#include "render/InstancedMesh.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Liftwell::Render {

InstancedMesh::InstancedMesh(const std::vector<float>& vertices, int components,
                             const std::vector<uint16_t>& indices, int vec4PerInstance, bool normals)
    : _indexCount(static_cast<GLsizei>(indices.size())), _vec4PerInstance(vec4PerInstance) {
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    const int perVertex = components + (normals ? 3 : 0);
    const GLsizei vertexStride = perVertex * static_cast<GLsizei>(sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, components, GL_FLOAT, GL_FALSE, vertexStride, nullptr);
    if (normals) {
        // Normals come after the instance columns: with 5 vec4s per instance, those take locations
        // 1 to 5 and the normal takes 6. A shader must use the same numbering.
        auto location = static_cast<GLuint>(1 + vec4PerInstance);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 3, GL_FLOAT, GL_FALSE, vertexStride,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(components) * sizeof(float)));
    }
    // The vertex array remembers the element buffer binding, so this must happen while _vao is
    // bound; DrawRaw then needs to bind only the vertex array to find the indices.
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    // The instance buffer gets no storage here; _capacity is 0, so the first non-empty draw
    // allocates it.
    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = vec4PerInstance * 4 * static_cast<GLsizei>(sizeof(float));
    for (int i = 0; i < vec4PerInstance; ++i) {
        auto location = static_cast<GLuint>(1 + i);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(i) * 4 * sizeof(float)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    detail::CheckGl("creating an instanced mesh");
}

// Interleaves position and normal into 6 floats per vertex, the layout the constructor expects
// with normals on. Normals must be as long as Positions, since one index reads both.
InstancedMesh InstancedMesh::Solid(const MeshData& mesh, int vec4PerInstance) {
    std::vector<float> vertices;
    vertices.reserve(mesh.Positions.size() * 6);
    for (size_t i = 0; i < mesh.Positions.size(); ++i) {
        const glm::vec3 &p = mesh.Positions[i], &n = mesh.Normals[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    return InstancedMesh(vertices, 3, mesh.Indices, vec4PerInstance, true);
}

InstancedMesh InstancedMesh::Quad(int vec4PerInstance) {
    return InstancedMesh({-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f}, 2, {0, 1, 2, 0, 2, 3},
                         vec4PerInstance);
}

InstancedMesh::~InstancedMesh() {
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

// Takes the GL names and leaves zeros behind, so the source's destructor deletes nothing and each
// buffer has one owner.
InstancedMesh::InstancedMesh(InstancedMesh&& other) noexcept
    : _vao(std::exchange(other._vao, 0)),
      _vertexBuffer(std::exchange(other._vertexBuffer, 0)),
      _indexBuffer(std::exchange(other._indexBuffer, 0)),
      _instanceBuffer(std::exchange(other._instanceBuffer, 0)),
      _indexCount(other._indexCount),
      _vec4PerInstance(other._vec4PerInstance),
      _capacity(other._capacity) {}

void InstancedMesh::DrawRaw(const void* data, size_t count, size_t stride) {
    if (count == 0) return;
    // The attribute pointers were fixed for one record size at construction; records of another
    // size would be read at the wrong offsets.
    if (stride != static_cast<size_t>(_vec4PerInstance) * 4 * sizeof(float))
        throw std::logic_error(
            fmt::format("InstancedMesh: instance records of {} bytes for a mesh made for {}", stride,
                        _vec4PerInstance * 16));
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const size_t bytes = count * stride;
    // Grows by half more than needed, so slowly rising counts don't reallocate each time: 1000
    // bytes reserve 1500. The old contents may be dropped because the upload below rewrites
    // everything drawn.
    if (bytes > _capacity) {
        _capacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

}  // namespace Liftwell::Render
