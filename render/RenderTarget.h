#pragma once
// RenderTarget: an offscreen framebuffer of a given size, multisampled when the driver allows,
// resolved and read back as an RgbaImage (screenshots, tests, benchmarks). Owned by whoever draws
// offscreen; needs a current GL context.

#include <glm/glm.hpp>

#include "render/RgbaImage.h"
#include "render/detail/Gl.h"

namespace Liftwell::Render {

class RenderTarget {
public:
    // The target's renderbuffers, which a context sharing objects with the drawing one may make
    // (framebuffers themselves are not shared between contexts). Owned by the target made of them.
    struct Storage {
        glm::ivec2 Size{0};
        int Samples = 0;
        GLuint Colour = 0, Depth = 0, ResolveColour = 0;
    };

    // `samples` is clamped to what the driver offers; 0 or 1 draws without multisampling. Sizes the
    // driver cannot hold throw, naming the limit.
    static Storage MakeStorage(glm::ivec2 size, int samples = 4);
    RenderTarget(glm::ivec2 size, int samples = 4);
    // Adopts renderbuffers made beforehand, on this context or one sharing its objects (whose
    // commands must have finished).
    explicit RenderTarget(const Storage& storage);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds it for drawing, with the viewport covering it.
    void Bind() const;
    // Resolves the samples and reads the pixels, top row first, fully opaque.
    RgbaImage Read() const;
    glm::ivec2 Size() const { return _size; }
    int Samples() const { return _samples; }

private:
    glm::ivec2 _size;
    int _samples = 0;
    GLuint _drawFramebuffer = 0, _colour = 0, _depth = 0;
    GLuint _resolveFramebuffer = 0, _resolveColour = 0;
};

}  // namespace Liftwell::Render
