/*
 * Converts the sprite's pixel dimensions to node units: 200x50 pixels at 100 per unit give 2x0.5.
 */
#include "engine/graphics/SpriteRenderer.h"

namespace Engine {

glm::vec2 SpriteRenderer::Size() const {
    if (!_sprite || PixelsPerUnit <= 0) return glm::vec2(0);
    return glm::vec2(static_cast<float>(_sprite->Width()), static_cast<float>(_sprite->Height())) /
           PixelsPerUnit;
}

}  // namespace Engine
