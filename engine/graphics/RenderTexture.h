#pragma once
// RenderTexture: an image on the graphics card that can be drawn into and read back, made by an
// IGraphicsDevice and owned by whoever asked for it (it must not outlive its device).

#include <glm/glm.hpp>

namespace Engine {

class RenderTexture {
public:
    virtual ~RenderTexture() = default;
    virtual glm::ivec2 Size() const = 0;
};

}  // namespace Engine
