#pragma once
// GlGraphicsDevice: the engine's offscreen drawing over OpenGL ES 3.0: render textures are
// framebuffers with an RGBA8 colour texture, Blit draws a texture over the whole of one (a plain
// copy, or through one of the shaders it knows by name: "Halvex/SimpleOutline"), and ReadPixels
// reads one back with its alpha. It leaves the framebuffer, viewport and program it found bound.
// Owned by the front end (or test) that made the GL context, and destroyed before it; the render
// textures it makes must not outlive it.

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/IGraphicsDevice.h"
#include "render/GlTexture.h"
#include "render/ShaderProgram.h"

namespace Liftwell::Render {

class GlGraphicsDevice : public Engine::IGraphicsDevice {
public:
    GlGraphicsDevice();
    ~GlGraphicsDevice() override;

    std::unique_ptr<Engine::RenderTexture> CreateRenderTexture(int width, int height) override;
    void Blit(const Engine::Texture2D& source, Engine::RenderTexture& target,
              const Engine::Material* material = nullptr) override;
    Engine::Texture2D ReadPixels(const Engine::RenderTexture& source) override;

private:
    ShaderProgram& ProgramFor(const Engine::Material* material);
    ShaderProgram _copy;
    std::map<std::string, ShaderProgram> _shaders;  // by the content's name
    GlTexture _source;
    GLuint _emptyVao = 0;
};

}  // namespace Liftwell::Render
