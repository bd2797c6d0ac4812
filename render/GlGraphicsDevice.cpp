/*
 * Draws a picture held in memory into an off-screen texture through a shader, and reads such a
 * texture back into memory. Blit picks a program by the material's shader name, uploads the source
 * into one reused texture and covers the target with a single triangle; ReadPixels copies the
 * result out. Both put back the caller's framebuffer, viewport and program on leaving. Everything
 * here, destructors included, needs the GL context to be current.
 */
#include "render/GlGraphicsDevice.h"

#include <fmt/format.h>

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

#include "render/detail/TextureShaderSources.h"

namespace Liftwell::Render {

namespace {

// Owns a colour texture and the framebuffer that draws into it, and deletes both with itself. It
// has no depth buffer.
class GlRenderTexture : public Engine::RenderTexture {
public:
    GlRenderTexture(int width, int height) : _size(width, height) {
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        // Checked before any GL object is created, so a refused size leaves nothing behind.
        if (width < 1 || height < 1 || width > maxSize || height > maxSize)
            throw std::invalid_argument(fmt::format(
                "a render texture of {}x{} pixels: each side must be 1 … {}", width, height, maxSize));
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenTextures(1, &_colour);
        glBindTexture(GL_TEXTURE_2D, _colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and with only level 0 present the texture
        // would be incomplete for sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        // Storage allocated from a null pointer has undefined contents, so the new texture is
        // cleared to transparent.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        // The status was taken while the framebuffer was bound, but the throw waits until the
        // caller's binding is back.
        if (status != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(
                fmt::format("the render texture's framebuffer is incomplete (status 0x{:04X})", status));
        detail::CheckGl("creating a render texture");
    }
    ~GlRenderTexture() override {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_colour);
    }
    glm::ivec2 Size() const override { return _size; }
    GLuint Framebuffer() const { return _framebuffer; }

private:
    glm::ivec2 _size;
    GLuint _framebuffer = 0, _colour = 0;
};

// Only this device's own textures carry a framebuffer name, so a target of another kind is refused
// instead of being cast blindly.
const GlRenderTexture& Gl(const Engine::RenderTexture& target) {
    auto* gl = dynamic_cast<const GlRenderTexture*>(&target);
    if (!gl) throw std::invalid_argument("a render texture made by another graphics device");
    return *gl;
}

// Puts back the framebuffer, viewport and program bound when it was made.
class SavedBindings {
public:
    SavedBindings() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport);
        glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    }
    // Runs on exceptions too, so an error raised halfway through a draw still restores the
    // bindings.
    ~SavedBindings() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        glUseProgram(static_cast<GLuint>(_program));
    }
    SavedBindings(const SavedBindings&) = delete;
    SavedBindings& operator=(const SavedBindings&) = delete;

private:
    GLint _framebuffer = 0, _program = 0;
    GLint _viewport[4] = {0, 0, 0, 0};
};

}  // namespace

GlGraphicsDevice::GlGraphicsDevice() : _copy("blit", detail::kBlitVertex, detail::kBlitFragment) {
    _shaders.emplace("Halvex/SimpleOutline", ShaderProgram("Halvex/SimpleOutline", detail::kBlitVertex,
                                                           detail::kSimpleOutlineFragment));
    // The core profile refuses to draw with no vertex array bound, even when no attributes are
    // read, so an empty one is kept for Blit.
    glGenVertexArrays(1, &_emptyVao);
    detail::CheckGl("creating the graphics device");
}

GlGraphicsDevice::~GlGraphicsDevice() {
    glDeleteVertexArrays(1, &_emptyVao);
}

std::unique_ptr<Engine::RenderTexture> GlGraphicsDevice::CreateRenderTexture(int width, int height) {
    return std::make_unique<GlRenderTexture>(width, height);
}

// No material means a plain copy. An unknown name throws with the list of known shaders; a new
// shader has to be added to _shaders in the constructor under the name its materials use.
ShaderProgram& GlGraphicsDevice::ProgramFor(const Engine::Material* material) {
    if (!material) return _copy;
    auto it = _shaders.find(material->Shader());
    if (it != _shaders.end()) return it->second;
    std::string known;
    for (const auto& [name, program] : _shaders) known += (known.empty() ? "" : ", ") + name;
    throw std::invalid_argument(
        fmt::format("no shader named '{}'; the graphics device has {}", material->Shader(), known));
}

void GlGraphicsDevice::Blit(const Engine::Texture2D& source, Engine::RenderTexture& target,
                            const Engine::Material* material) {
    // The program and target are looked up before any GL state changes, so a wrong material or
    // target throws with the state untouched.
    ShaderProgram& program = ProgramFor(material);
    const GlRenderTexture& gl = Gl(target);
    SavedBindings saved;
    _source.Update(source);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.Framebuffer());
    glViewport(0, 0, gl.Size().x, gl.Size().y);
    // The scissor test has to be off before the clear, which it would otherwise limit to its
    // rectangle. These four switches stay off after the call, as SavedBindings does not cover
    // them.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _source.Id());
    const GLuint id = program.Id();
    glUniform1i(glGetUniformLocation(id, "_MainTex"), 0);
    // The location is -1 when the shader does not use the uniform. A 256 x 128 source gives
    // (1/256, 1/128, 256, 128), so a shader can step to a neighbouring texel.
    const GLint texel = glGetUniformLocation(id, "_MainTex_TexelSize");
    if (texel >= 0)
        glUniform4f(texel, 1.0f / static_cast<float>(source.Width()),
                    1.0f / static_cast<float>(source.Height()), static_cast<float>(source.Width()),
                    static_cast<float>(source.Height()));
    // The material's parameters by their names; one the shader lacks is left unused.
    if (material) {
        // glUniform calls act on the program in use, so they must come after program.Use().
        for (const auto& [name, value] : material->Colors())
            if (GLint at = glGetUniformLocation(id, name.c_str()); at >= 0)
                glUniform4fv(at, 1, glm::value_ptr(value));
        for (const auto& [name, value] : material->Floats())
            if (GLint at = glGetUniformLocation(id, name.c_str()); at >= 0) glUniform1f(at, value);
    }
    glBindVertexArray(_emptyVao);
    // No vertex buffer feeds these three vertices; the vertex shader has to work out their
    // positions by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    detail::CheckGl("drawing into a render texture");
}

Engine::Texture2D GlGraphicsDevice::ReadPixels(const Engine::RenderTexture& source) {
    const GlRenderTexture& gl = Gl(source);
    SavedBindings saved;
    glBindFramebuffer(GL_FRAMEBUFFER, gl.Framebuffer());
    const glm::ivec2 size = gl.Size();
    // Sized for exactly four bytes per pixel, with no room for padding between rows.
    std::vector<glm::u8vec4> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
    // Keeps rows tightly packed whatever the caller had set. At an alignment of 8, a row 3 pixels
    // wide would take 16 bytes instead of 12 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL reads rows from the bottom, as textures keep them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    detail::CheckGl("reading a render texture");
    Engine::Texture2D texture(size.x, size.y);
    texture.SetPixels(std::move(pixels));
    return texture;
}

}  // namespace Liftwell::Render
