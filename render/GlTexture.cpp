/*
 * Sends a CPU image to one GL texture name that lives as long as its object. Update compares the
 * image's id and revision with those of its last upload, and on a difference replaces pixels,
 * filters and wrap modes together. A move hands over the name along with that record.
 */
#include "render/GlTexture.h"

#include <utility>

namespace Liftwell::Render {

GlTexture::GlTexture() {
    glGenTextures(1, &_id);
}

GlTexture::~GlTexture() {
    if (_id) glDeleteTextures(1, &_id);
}

// The source is left with name 0, so its destructor deletes nothing.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : _id(std::exchange(other._id, 0)),
      _textureId(other._textureId),
      _revision(other._revision),
      _filled(other._filled) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        if (_id) glDeleteTextures(1, &_id);
        _id = std::exchange(other._id, 0);
        _textureId = other._textureId;
        _revision = other._revision;
        _filled = other._filled;
    }
    return *this;
}

void GlTexture::Update(const Engine::Texture2D& texture) {
    // The id is compared too, so another texture with an equal revision is still sent. This return
    // binds nothing; callers must bind Id() themselves.
    if (_filled && _textureId == texture.Id() && _revision == texture.Revision()) return;
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the bottom, as GL counts them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (texture.GetFilterMode()) {
        case Engine::FilterMode::Point:
            minFilter = magFilter = GL_NEAREST;
            break;
        case Engine::FilterMode::Bilinear:
            break;
        case Engine::FilterMode::Trilinear:
            // Mipmaps are built from level 0, so this must follow glTexImage2D. Magnifying uses
            // none and stays GL_LINEAR.
            minFilter = GL_LINEAR_MIPMAP_LINEAR;
            glGenerateMipmap(GL_TEXTURE_2D);
            break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textureId = texture.Id();
    _revision = texture.Revision();
    _filled = true;
    detail::CheckGl("sending a texture");
}

}  // namespace Liftwell::Render
