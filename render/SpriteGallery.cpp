/*
 * Bakes icon glyphs from the atlas's distance field into ordinary textures and hangs them as
 * sprites on one node placed in front of the camera. Build makes one star and one heart through
 * IconTexture; the star is shared by three sprites of different opacity, and both feed the
 * outliner, whose results form the lower row. The camera is read only once, so the gallery stays
 * where it was built if the camera moves later.
 */
#include "render/SpriteGallery.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/ui/effects/SpriteRendererExt.h"
#include "game/ui/effects/Texture2DOutliner.h"
#include "render/GlyphAtlas.h"

namespace Liftwell::Render {

namespace {
constexpr char32_t kStarGlyph = 0xF005;   // Font Awesome "star"
constexpr char32_t kHeartGlyph = 0xF004;  // Font Awesome "heart"
constexpr int kPicture = 96;              // pixels each way
constexpr float kDistance = 28;           // from the camera: the gallery fills a portrait view
constexpr float kPixelsPerUnit = 100;     // a picture is about a unit across
}  // namespace

Engine::Texture2D SpriteGallery::IconTexture(GlyphAtlas& atlas, char32_t glyph, glm::u8vec4 colour,
                                             int size) {
    Engine::Texture2D texture(size, size);
    // The glyph is looked up before the pixels are read, because asking for a glyph may add it to
    // the atlas. One without a bitmap gives back the texture with no pixels set here.
    const AtlasGlyph& g = atlas.Get(glyph, GlyphRole::Icon);
    if (!g.HasBitmap) return texture;
    const std::vector<unsigned char>& field = atlas.Pixels();
    // The glyph's bitmap, fitted into the square with a margin and centred.
    const glm::vec2 bitmap = g.Size;
    // Atlas texels per picture pixel, chosen so that the longer side takes 80% of the square: at
    // size 96 a bitmap 48 texels long spans 76.8 pixels, so scale is 0.625. `size` must be above
    // zero.
    const float scale = std::max(bitmap.x, bitmap.y) / (static_cast<float>(size) * 0.8f);
    const glm::vec2 origin = glm::vec2(g.Uv.x, g.Uv.y) * static_cast<float>(GlyphAtlas::kSize);
    std::vector<glm::u8vec4> pixels(static_cast<size_t>(size) * static_cast<size_t>(size), glm::u8vec4(0));
    const float edge = GlyphAtlas::kOnEdge;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Texture rows count from the bottom, the atlas's from the top.
            const glm::vec2 at = (glm::vec2(static_cast<float>(x), static_cast<float>(size - 1 - y)) + 0.5f -
                                  static_cast<float>(size) / 2) *
                                     scale +
                                 bitmap / 2.0f;
            // Pixels in the margin keep their transparent zero; without this test they would read
            // whatever lies next to the glyph in the atlas.
            if (at.x < 0 || at.y < 0 || at.x >= bitmap.x || at.y >= bitmap.y) continue;
            const int ax = static_cast<int>(origin.x + at.x), ay = static_cast<int>(origin.y + at.y);
            const float d = field[static_cast<size_t>(ay) * GlyphAtlas::kSize + static_cast<size_t>(ax)];
            // About a pixel of the picture from inside to outside the outline.
            const float width = 255.0f / static_cast<float>(GlyphAtlas::kPadding) * scale;
            // A field value equal to `edge` gives coverage 0.5, and half a `width` to either side
            // reaches 0 or 1. With a colour alpha of 255, the outline itself is therefore stored
            // as 128.
            const float coverage = std::clamp((d - edge) / width + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = {
                colour.r, colour.g, colour.b, static_cast<uint8_t>(std::lround(coverage * colour.a))};
        }
    texture.SetPixels(std::move(pixels));
    return texture;
}

Engine::Node& SpriteGallery::Build(Engine::World& world, const Engine::Camera& camera,
                                   Engine::IGraphicsDevice& device, GlyphAtlas& atlas) {
    const Engine::Node& eye = camera.GetNode();
    Engine::Node& root = world.CreateNode(kRoot);
    root.SetPosition(eye.Position() + eye.Forward() * kDistance);
    // Sharing the camera's rotation keeps the children's local x and y offsets parallel to the
    // view.
    root.SetRotation(eye.Rotation());

    // Returns the renderer so that callers can go on to set its alpha or reach its node.
    auto add = [&root](const char* name, std::shared_ptr<const Engine::Texture2D> texture, glm::vec2 at,
                       int order = 0) -> Engine::SpriteRenderer& {
        Engine::Node& node = root.AddChild(name);
        node.SetLocalPosition({at, 0});
        auto& sprite = node.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite(std::move(texture));
        sprite.PixelsPerUnit = kPixelsPerUnit;
        sprite.SortingOrder = order;
        return sprite;
    };

    // The panel: one dark pixel stretched over the gallery.
    auto panel = std::make_shared<Engine::Texture2D>(1, 1, Engine::FilterMode::Point);
    panel->SetPixel(0, 0, {27, 42, 53, 245});
    // One pixel at 100 per unit is 0.01 units, so the panel measures 3.8 by 2.6. All sprites lie
    // at local z 0, so order -1 is what puts it behind the icons.
    add("Panel", panel, {0, 0}, -1).GetNode().SetLocalScale({380, 260, 1});

    auto star =
        std::make_shared<Engine::Texture2D>(IconTexture(atlas, kStarGlyph, {255, 200, 61, 255}, kPicture));
    auto heart =
        std::make_shared<Engine::Texture2D>(IconTexture(atlas, kHeartGlyph, {239, 83, 80, 255}, kPicture));
    add("Star", star, {-1.2f, 0.6f});
    Halvex::Tools::SpriteRendererExt::SetAlpha(add("StarHalf", star, {0, 0.6f}), 0.5f);
    // 64 of 255 is about a quarter. The fade is set on the renderer, as the texture is shared with
    // the other stars.
    Halvex::Tools::SpriteRendererExt::SetColorAlpha(add("StarQuarter", star, {1.2f, 0.6f}), uint8_t{64});

    Halvex::Tools::Texture2DOutliner outliner(device);
    Engine::Texture2D starCopy = *star, heartCopy = *heart;
    add("StarOutlinedPoint",
        std::make_shared<Engine::Texture2D>(
            outliner.Outline(starCopy, kPicture, kPicture, 4, Engine::FilterMode::Point)),
        {-1.2f, -0.6f});
    // Same star and outline size as the sprite before it, so the pair differs only in filter.
    add("StarOutlined",
        std::make_shared<Engine::Texture2D>(
            outliner.Outline(starCopy, kPicture, kPicture, 4, Engine::FilterMode::Bilinear)),
        {0, -0.6f});
    add("HeartOutlined",
        std::make_shared<Engine::Texture2D>(
            outliner.Outline(heartCopy, kPicture, kPicture, 7, Engine::FilterMode::Bilinear)),
        {1.2f, -0.6f});
    return root;
}

}  // namespace Liftwell::Render
