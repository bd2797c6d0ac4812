#pragma once
// SpriteGallery: sprite renderers in front of the camera, for screenshots and rendering tests: on a
// dark panel, an icon as a sprite, the same faded to half and to a quarter (the fraction and the
// byte alpha helpers), and outlined in white at two sizes with the point and the bilinear filter.
// Its pictures are the icon font's glyphs turned into textures, so nothing is drawn by hand. It
// only builds nodes; the renderer draws them like any other sprite. Stateless; the nodes belong to
// the World, the textures to their sprite renderers.

#include <glm/glm.hpp>

#include "engine/graphics/Texture2D.h"

namespace Engine {
class Camera;
class IGraphicsDevice;
class Node;
class World;
}  // namespace Engine

namespace Liftwell::Render {

class GlyphAtlas;

class SpriteGallery {
public:
    static constexpr const char* kRoot = "SpriteGallery";

    // A `size` × `size` texture of an icon glyph in `colour`, its edge anti-aliased, transparent
    // around it.
    static Engine::Texture2D IconTexture(GlyphAtlas& atlas, char32_t glyph, glm::u8vec4 colour, int size);

    // Adds the gallery as a root node of the world, 28 units in front of the camera.
    static Engine::Node& Build(Engine::World& world, const Engine::Camera& camera,
                               Engine::IGraphicsDevice& device, GlyphAtlas& atlas);
};

}  // namespace Liftwell::Render
