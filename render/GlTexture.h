#pragma once
// GlTexture: a GL copy of an Engine::Texture2D, sampled with the texture's filter mode (mipmaps
// made for Trilinear) and clamped at its edges. Update sends the pixels again only when the
// texture's revision changed. Owned by the renderer's texture cache or the graphics device; needs a
// current GL context; move-only.

#include <cstdint>

#include "engine/graphics/Texture2D.h"
#include "render/detail/Gl.h"

namespace Liftwell::Render {

class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Update(const Engine::Texture2D& texture);
    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
    uint64_t _textureId = 0;
    uint64_t _revision = 0;
    bool _filled = false;
};

}  // namespace Liftwell::Render
