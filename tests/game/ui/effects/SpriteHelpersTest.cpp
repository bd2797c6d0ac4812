// A sprite renderer's alpha as ImageExt sets an image's, and the outliner's steps as the graphics
// device sees them: the picture drawn at the size asked, copied into a transparent texture grown
// by twice the outline with the outline's margin, drawn back through the outline shader, and read
// into the result with the filter mode asked for.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/graphics/IGraphicsDevice.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/ui/effects/SpriteRendererExt.h"
#include "game/ui/effects/Texture2DOutliner.h"

namespace Halvex::Tools {
namespace {

TEST(SpriteRendererExt, AlphaAsAFractionOrAsAByteThatKeepsEightBitChannels) {
    Engine::World world;
    auto& sprite = world.CreateNode("Sprite").AddComponent<Engine::SpriteRenderer>();
    sprite.SetColor({0.5f, 0.3f, 1, 1});
    SpriteRendererExt::SetAlpha(sprite, 0.25f);
    EXPECT_EQ(sprite.Color(), glm::vec4(0.5f, 0.3f, 1, 0.25f));
    SpriteRendererExt::SetColorAlpha(sprite, uint8_t{51});
    // 0.5 × 255 = 127.5 → 128 and 0.3 × 255 = 76.5 → 76: ties to even.
    EXPECT_EQ(sprite.Color(), glm::vec4(128 / 255.0f, 76 / 255.0f, 1, 0.2f));
}

// Render textures in memory: a blit copies the source's pixels nearest-first (no shader runs), so
// the steps and the texture sizes can be checked.
class RecordingDevice : public Engine::IGraphicsDevice {
public:
    struct Target : Engine::RenderTexture {
        explicit Target(glm::ivec2 size) : Pixels(size.x, size.y) {}
        glm::ivec2 Size() const override { return {Pixels.Width(), Pixels.Height()}; }
        Engine::Texture2D Pixels;
    };
    struct Blit {
        glm::ivec2 Source, Target;
        Engine::FilterMode Filter;
        std::string Shader;
        glm::vec4 OutlineColor{0};
        float OutlineSize = -1;
        std::vector<glm::u8vec4> SourcePixels;
    };
    std::vector<Blit> Blits;

    std::unique_ptr<Engine::RenderTexture> CreateRenderTexture(int width, int height) override {
        return std::make_unique<Target>(glm::ivec2(width, height));
    }
    void Blit(const Engine::Texture2D& source, Engine::RenderTexture& target,
              const Engine::Material* material) override {
        auto& t = static_cast<Target&>(target);
        struct Blit b {
            {source.Width(), source.Height()}, t.Size(), source.GetFilterMode(), "", glm::vec4(0),
                -1, source.Pixels()
        };
        if (material) {
            b.Shader = material->Shader();
            b.OutlineColor = material->GetColor("_OutlineColor");
            b.OutlineSize = material->GetFloat("_OutlineSize", -1);
        }
        Blits.push_back(b);
        for (int y = 0; y < t.Size().y; ++y)
            for (int x = 0; x < t.Size().x; ++x)
                t.Pixels.SetPixel(
                    x, y, source.GetPixel(x * source.Width() / t.Size().x, y * source.Height() / t.Size().y));
    }
    Engine::Texture2D ReadPixels(const Engine::RenderTexture& source) override {
        return static_cast<const Target&>(source).Pixels;
    }
};

TEST(Texture2DOutliner, DrawsAtTheSizeAskedCopiesWithAMarginAndOutlinesThroughTheShader) {
    Engine::Texture2D source(4, 4, Engine::FilterMode::Bilinear);
    source.SetPixel(0, 0, {255, 0, 0, 255});
    RecordingDevice device;
    Engine::Texture2D result =
        Texture2DOutliner(device).Outline(source, 8, 6, 2.5f, Engine::FilterMode::Point);

    EXPECT_EQ(source.GetFilterMode(), Engine::FilterMode::Point);
    ASSERT_EQ(device.Blits.size(), 2u);
    const auto& first = device.Blits[0];
    EXPECT_EQ(first.Source, glm::ivec2(4, 4));
    EXPECT_EQ(first.Target, glm::ivec2(8, 6));
    EXPECT_EQ(first.Shader, "");  // a plain copy
    EXPECT_EQ(first.Filter, Engine::FilterMode::Point);

    // ⌊2 × 2.5⌋ = 5 more pixels each way, the picture 2 pixels in from the bottom-left.
    const auto& second = device.Blits[1];
    EXPECT_EQ(second.Source, glm::ivec2(13, 11));
    EXPECT_EQ(second.Target, glm::ivec2(8, 6));
    EXPECT_EQ(second.Shader, "Halvex/SimpleOutline");
    EXPECT_EQ(second.OutlineColor, glm::vec4(1));
    EXPECT_EQ(second.OutlineSize, 2.5f);
    auto at = [&](int x, int y) { return second.SourcePixels[static_cast<size_t>(y * 13 + x)]; };
    EXPECT_EQ(at(2, 2), glm::u8vec4(255, 0, 0, 255));  // source (0, 0), drawn at twice its width
    EXPECT_EQ(at(3, 2), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(at(1, 2), glm::u8vec4(0));
    EXPECT_EQ(at(2, 1), glm::u8vec4(0));
    EXPECT_EQ(at(12, 10), glm::u8vec4(0));

    EXPECT_EQ(result.Width(), 8);
    EXPECT_EQ(result.Height(), 6);
    EXPECT_EQ(result.GetFilterMode(), Engine::FilterMode::Point);
}

TEST(Texture2DOutliner, MarginAndGrowthAreTheFlooredSizeAndItsDouble) {
    struct Case {
        float size;
        int offset, growth;
    };
    for (const Case& c : {Case{0, 0, 0}, {0.5f, 0, 1}, {1, 1, 2}, {1.75f, 1, 3}, {2.5f, 2, 5}, {4, 4, 8}}) {
        EXPECT_EQ(Texture2DOutliner::Offset(c.size), c.offset) << c.size;
        EXPECT_EQ(Texture2DOutliner::Growth(c.size), c.growth) << c.size;
    }
}

TEST(Texture2DOutliner, ANegativeOutlineIsDrawnAsNoneWithAWarning) {
    Engine::Texture2D source(2, 2);
    RecordingDevice device;
    Engine::CaptureLog log;
    Engine::Texture2D result =
        Texture2DOutliner(device).Outline(source, 2, 2, -3, Engine::FilterMode::Bilinear);
    EXPECT_EQ(result.Width(), 2);
    ASSERT_EQ(device.Blits.size(), 2u);
    EXPECT_EQ(device.Blits[1].Source, glm::ivec2(2, 2));
    EXPECT_EQ(device.Blits[1].OutlineSize, 0.0f);
    EXPECT_TRUE(log.Contains("Texture2DOutliner: an outline of -3 pixels"));
}

}  // namespace
}  // namespace Halvex::Tools
