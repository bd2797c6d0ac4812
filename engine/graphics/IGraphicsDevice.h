#pragma once
// IGraphicsDevice: the offscreen drawing the game asks of the graphics card: render textures,
// drawing a texture over the whole of one (stretched to its size, with the texture's filter mode)
// through a named shader, and reading one back. The front end that owns the graphics context
// provides it (render/ over OpenGL ES 3); there is none headless.

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"

namespace Engine {

class IGraphicsDevice {
public:
    virtual ~IGraphicsDevice() = default;

    // Transparent at first. Throws std::invalid_argument for a size the device cannot hold.
    virtual std::unique_ptr<RenderTexture> CreateRenderTexture(int width, int height) = 0;
    // Replaces the whole of `target` with `source` drawn over it: copied as it is without a
    // material, else through the material's shader with its parameters. Throws std::invalid_argument
    // for a shader the device does not have, naming it and the ones it has.
    virtual void Blit(const Texture2D& source, RenderTexture& target, const Material* material = nullptr) = 0;
    // A new texture of the target's size with its pixels, alpha included.
    virtual Texture2D ReadPixels(const RenderTexture& source) = 0;
};

}  // namespace Engine
