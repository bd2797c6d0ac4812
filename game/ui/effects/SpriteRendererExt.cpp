/*
 * Changes a sprite renderer's alpha by reading its colour, replacing that one channel and writing
 * the whole colour back.
 */
#include "game/ui/effects/SpriteRendererExt.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/ui/effects/ColorExt.h"

namespace Halvex::Tools::SpriteRendererExt {

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    glm::vec4 color = renderer.Color();
    color.a = alpha;
    renderer.SetColor(color);
}

void SetColorAlpha(Engine::SpriteRenderer& renderer, uint8_t alpha) {
    // Red, green and blue are rounded too: 0.5 comes back as 128 / 255.
    glm::u8vec4 color = ColorExt::ToColor32(renderer.Color());
    color.a = alpha;
    renderer.SetColor(ColorExt::FromColor32(color));
}

}  // namespace Halvex::Tools::SpriteRendererExt
