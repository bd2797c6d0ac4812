// Offscreen drawing on the graphics card: a texture copied into a render texture and read back
// whole (alpha too), an unknown shader refused by name, and the outline: a white ring appears
// around an opaque square, the square keeps its colour and the corners stay clear. Then a sprite
// renderer's picture drawn in a frame with its tint.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "GlWindow.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/ui/effects/Texture2DOutliner.h"
#include "render/GlGraphicsDevice.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace {

using namespace Liftwell;
using Engine::FilterMode;
using Engine::Texture2D;

class OutlinedSpritesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window = std::make_unique<Desktop::GlWindow>(Desktop::GlWindow::Config{
            Desktop::GlWindow::Mode::Offscreen, "outline test", {64, 64}, false, 0});
    }
    static void TearDownTestSuite() { window.reset(); }
    static std::unique_ptr<Desktop::GlWindow> window;
};
std::unique_ptr<Desktop::GlWindow> OutlinedSpritesTest::window;

// A transparent `size` × `size` texture with an opaque red square of `square` pixels in its middle.
Texture2D SquareTexture(int size, int square) {
    Texture2D texture(size, size, FilterMode::Bilinear);
    const int from = (size - square) / 2;
    for (int y = from; y < from + square; ++y)
        for (int x = from; x < from + square; ++x) texture.SetPixel(x, y, {220, 30, 30, 255});
    return texture;
}

TEST_F(OutlinedSpritesTest, ABlitCopiesThePixelsWithTheirAlphaAndAnUnknownShaderIsRefused) {
    Render::GlGraphicsDevice device;
    Texture2D source(4, 2, FilterMode::Point);
    source.SetPixel(0, 0, {10, 20, 30, 40});
    source.SetPixel(3, 1, {200, 100, 50, 255});
    auto target = device.CreateRenderTexture(4, 2);
    device.Blit(source, *target);
    Texture2D read = device.ReadPixels(*target);
    ASSERT_EQ(read.Width(), 4);
    ASSERT_EQ(read.Height(), 2);
    EXPECT_EQ(read.GetPixel(0, 0), glm::u8vec4(10, 20, 30, 40));
    EXPECT_EQ(read.GetPixel(3, 1), glm::u8vec4(200, 100, 50, 255));
    EXPECT_EQ(read.GetPixel(1, 0), glm::u8vec4(0));

    Engine::Material unknown("Halvex/NoSuchShader");
    try {
        device.Blit(source, *target, &unknown);
        FAIL() << "an unknown shader was drawn with";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Halvex/NoSuchShader"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Halvex/SimpleOutline"), std::string::npos) << e.what();
    }
    EXPECT_THROW(device.CreateRenderTexture(0, 4), std::invalid_argument);
}

TEST_F(OutlinedSpritesTest, AWhiteOutlineAppearsAroundAnOpaqueSquare) {
    Render::GlGraphicsDevice device;
    Texture2D source = SquareTexture(32, 12);  // the square spans 10 … 21
    Texture2D outlined =
        Halvex::Tools::Texture2DOutliner(device).Outline(source, 32, 32, 3, FilterMode::Point);
    ASSERT_EQ(outlined.Width(), 32);
    ASSERT_EQ(outlined.Height(), 32);
    EXPECT_EQ(outlined.GetFilterMode(), FilterMode::Point);

    // Drawn back from 38 × 38 into 32 × 32, the square shrinks about the middle to about 10 … 21 × 32/38
    // + 3 × 32/38 ≈ 11 … 20.7, and the ring is about 2.5 pixels wide around it.
    const glm::u8vec4 centre = outlined.GetPixel(16, 16);
    EXPECT_GT(centre.r, 180);
    EXPECT_LT(centre.g, 80);
    EXPECT_EQ(centre.a, 255);
    for (glm::ivec2 ring : {glm::ivec2(9, 16), glm::ivec2(22, 16), glm::ivec2(16, 9), glm::ivec2(16, 22)}) {
        const glm::u8vec4 p = outlined.GetPixel(ring.x, ring.y);
        EXPECT_GT(p.a, 200) << ring.x << "," << ring.y;
        EXPECT_GT(std::min({p.r, p.g, p.b}), 200) << "white at " << ring.x << "," << ring.y;
    }
    for (glm::ivec2 clear : {glm::ivec2(1, 1), glm::ivec2(30, 30), glm::ivec2(16, 2), glm::ivec2(2, 16)})
        EXPECT_EQ(outlined.GetPixel(clear.x, clear.y).a, 0) << clear.x << "," << clear.y;

    // Without an outline nothing white appears: the pixel beside the square stays clear.
    Texture2D plain = Halvex::Tools::Texture2DOutliner(device).Outline(source, 32, 32, 0, FilterMode::Point);
    EXPECT_EQ(plain.GetPixel(9, 16).a, 0);
    EXPECT_EQ(plain.GetPixel(16, 16).a, 255);
}

TEST_F(OutlinedSpritesTest, ASpriteRendererIsDrawnWithItsTint) {
    Engine::World world;
    world.GetScreen().SetSize(64, 64);
    Engine::Node& cameraNode = world.CreateNode("Camera");
    cameraNode.SetPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<Engine::Camera>();
    camera.FieldOfView = 30;
    auto texture = std::make_shared<Texture2D>(SquareTexture(8, 8));
    auto& sprite = world.CreateNode("Sprite").AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite(texture);
    sprite.PixelsPerUnit = 4;          // 2 × 2 units, about a third of the view
    sprite.SetColor({0.5f, 1, 1, 1});  // (220, 30, 30) with its red halved
    world.StepFrames(1);

    Render::Renderer renderer(nullptr);
    Render::RenderTarget target({64, 64}, 0);
    target.Bind();
    renderer.DrawFrame(world, camera, {64, 64});
    Render::RgbaImage image = target.Read();
    ASSERT_EQ(renderer.LastFrame().Sprites.size(), 1u);
    const glm::u8vec4 middle = image.At(32, 32);
    EXPECT_NEAR(middle.r, 110, 3) << "the tint multiplies the picture";
    EXPECT_NEAR(middle.g, 30, 3);
    const glm::u8vec4 corner = image.At(2, 2);
    EXPECT_GT(corner.r + corner.g + corner.b, 200) << "the sky around the picture";
}

}  // namespace
