/*
 * Draws into offscreen renderbuffers and turns the result into a top-down RGBA image in memory.
 * MakeStorage allocates three buffers, and the constructor attaches them to two framebuffers: one
 * to draw into, possibly multisampled, and a single-sample one to resolve into. Bind comes before
 * drawing; Read then blits from the first framebuffer to the second and copies the pixels out of
 * that.
 */
#include "render/RenderTarget.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Liftwell::Render {

namespace {
GLuint MakeRenderbuffer(GLenum format, glm::ivec2 size, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return id;
}

// Tests whichever framebuffer is bound to GL_FRAMEBUFFER, so it must follow the attachments before
// another one is bound.
void CheckComplete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("the offscreen {} framebuffer is incomplete (status 0x{:04X})", what, status));
}
}  // namespace

RenderTarget::Storage RenderTarget::MakeStorage(glm::ivec2 size, int samples) {
    GLint maxSize = 0, maxSamples = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Checked before anything is allocated, so a refused size leaves no buffers behind.
    if (size.x <= 0 || size.y <= 0 || size.x > maxSize || size.y > maxSize)
        throw std::invalid_argument(fmt::format(
            "an offscreen frame of {}x{} pixels: each side must be 1 … {}", size.x, size.y, maxSize));
    Storage storage;
    storage.Size = size;
    // With a driver limit of 8, a request for 16 becomes 8 and one for -1 becomes 0. A result of 1
    // is then stored as 0, so Samples is either 0 or at least 2.
    storage.Samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (storage.Samples == 1) storage.Samples = 0;
    storage.Colour = MakeRenderbuffer(GL_RGBA8, size, storage.Samples);
    storage.Depth = MakeRenderbuffer(GL_DEPTH24_STENCIL8, size, storage.Samples);
    // Single-sampled whatever the drawing buffers use, because glReadPixels cannot read a
    // multisampled framebuffer.
    storage.ResolveColour = MakeRenderbuffer(GL_RGBA8, size, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    detail::CheckGl("making the offscreen frame's buffers");
    return storage;
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : RenderTarget(MakeStorage(size, samples)) {}

RenderTarget::RenderTarget(const Storage& storage)
    : _size(storage.Size),
      _samples(storage.Samples),
      _colour(storage.Colour),
      _depth(storage.Depth),
      _resolveColour(storage.ResolveColour) {
    glGenFramebuffers(1, &_drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    CheckComplete("drawing");

    glGenFramebuffers(1, &_resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColour);
    CheckComplete("resolve");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    detail::CheckGl("creating the offscreen frame");
}

RenderTarget::~RenderTarget() {
    // Needs the context that made the framebuffers to be current, since framebuffer names are not
    // shared between contexts.
    glDeleteFramebuffers(1, &_resolveFramebuffer);
    glDeleteRenderbuffers(1, &_resolveColour);
    glDeleteFramebuffers(1, &_drawFramebuffer);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteRenderbuffers(1, &_colour);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

RgbaImage RenderTarget::Read() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
    // The two rectangles are identical because a multisample resolve may not scale.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    RgbaImage image{_size.x, _size.y,
                    std::vector<uint8_t>(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) * 4)};
    std::vector<uint8_t> rows(image.Pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // Leaves the default framebuffer bound, so Bind must be called again before drawing more into
    // this target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    detail::CheckGl("reading the offscreen frame");
    // GL reads bottom-up; images are top-down.
    const size_t stride = static_cast<size_t>(_size.x) * 4;
    // In a frame 3 rows high, image row 0 comes from GL row 2 and image row 2 from GL row 0.
    for (int y = 0; y < _size.y; ++y)
        std::copy_n(&rows[static_cast<size_t>(_size.y - 1 - y) * stride], stride,
                    &image.Pixels[static_cast<size_t>(y) * stride]);
    // Alpha is the fourth byte of each pixel; blending may have left other values there.
    for (size_t i = 3; i < image.Pixels.size(); i += 4) image.Pixels[i] = 255;
    return image;
}

}  // namespace Liftwell::Render
