#pragma once
// SpriteRenderer: shows a texture in the world as a flat picture on its node's xy plane, centred on
// the node, PixelsPerUnit of its pixels to a world unit, tinted by Color (alpha included).
// Renderers draw those of a lower SortingOrder first. A component, owned by its node; it shares
// its texture.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/Texture2D.h"

namespace Engine {

class SpriteRenderer : public Component {
public:
    const std::shared_ptr<const Texture2D>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Texture2D> sprite) { _sprite = std::move(sprite); }

    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }

    float PixelsPerUnit = 100;
    int SortingOrder = 0;

    // The picture's size in the node's units; zero without a sprite.
    glm::vec2 Size() const;

private:
    std::shared_ptr<const Texture2D> _sprite;
    glm::vec4 _color{1};
};

}  // namespace Engine
