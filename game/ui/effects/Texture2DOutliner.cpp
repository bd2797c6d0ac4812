/*
 * Draws a picture twice through one render target: first to resize it, then to shrink an enlarged
 * copy back through the outline material. Between the passes the pixels are read back, and the
 * margin is added by copying them one by one.
 */
#include "game/ui/effects/Texture2DOutliner.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/IGraphicsDevice.h"

namespace Halvex::Tools {

int Texture2DOutliner::Offset(float outlineSize) {
    return static_cast<int>(std::floor(outlineSize));
}

int Texture2DOutliner::Growth(float outlineSize) {
    return static_cast<int>(std::floor(2 * outlineSize));
}

Engine::Texture2D Texture2DOutliner::Outline(Engine::Texture2D& source, int width, int height,
                                             float outlineSize, Engine::FilterMode mode) {
    // The negated test also catches NaN, which must not reach the integer casts in Offset and
    // Growth.
    if (!(outlineSize >= 0)) {
        Engine::Log::Warningf("Texture2DOutliner: an outline of {} pixels; drawing none", outlineSize);
        outlineSize = 0;
    }
    source.SetFilterMode(mode);
    auto target = _device.CreateRenderTexture(width, height);
    _device.Blit(source, *target);
    const Engine::Texture2D drawn = _device.ReadPixels(*target);

    const int offset = Offset(outlineSize);
    // For 1.5 the offset is 1 and the growth 3, leaving 1 pixel before the picture and 2 after it.
    const int growth = Growth(outlineSize);
    Engine::Texture2D enlarged(width + growth, height + growth, mode);
    std::vector<glm::u8vec4> pixels(enlarged.Pixels().size(), glm::u8vec4(0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y + offset) * static_cast<size_t>(enlarged.Width()) +
                   static_cast<size_t>(x + offset)] = drawn.GetPixel(x, y);
    enlarged.SetPixels(std::move(pixels));

    Engine::Material outline(kShader);
    outline.SetColor(kOutlineColor, glm::vec4(1));
    outline.SetFloat(kOutlineSize, outlineSize);
    // At width 100 and outline 2, 104 columns are squeezed into 100.
    _device.Blit(enlarged, *target, &outline);
    Engine::Texture2D result = _device.ReadPixels(*target);
    result.SetFilterMode(mode);
    return result;
}

}  // namespace Halvex::Tools
