// Draws the widget gallery over a fixture level offscreen at a small and a tall phone size, reads
// the picture back and checks what the player would see at the widgets' own rects: the faces'
// colours, the switches' states, the fills' extents, the scroll list cut at its viewport, and that
// the whole screen took a handful of draw calls.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "GlWindow.h"
#include "ScreenshotRunner.h"
#include "StageSession.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "render/PngFile.h"
#include "render/Renderer.h"
#include "render/WidgetGallery.h"

namespace {

using namespace Liftwell;

constexpr int kGalleryTolerance = 24;  // per channel, out of 255
constexpr const char* kCard = "GalleryPopup/CardHolder/Card";

glm::ivec3 Hex(uint32_t rgb) {
    return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

bool Near(glm::ivec3 got, glm::ivec3 want) {
    glm::ivec3 d = glm::abs(got - want);
    return d.x <= kGalleryTolerance && d.y <= kGalleryTolerance && d.z <= kGalleryTolerance;
}

// One drawn gallery: the session, its picture (through a PNG file, as reviewers get it) and what
// the renderer reported.
struct Shot {
    std::unique_ptr<Desktop::StageSession> Session;
    Render::RgbaImage Image;
    int DrawCalls = 0;
    size_t Batches = 0;
    std::filesystem::path Png;

    Engine::UI::RectTransform& Rect(const std::string& path) const {
        Engine::Node* node = Session->World().Find(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node->GetComponent<Engine::UI::RectTransform>();
    }
    // The image pixel at a fraction of a widget's rect (0, 0 its lower-left).
    glm::ivec3 At(const std::string& path, glm::vec2 fraction) const {
        return glm::ivec3(Pixel(Point(path, fraction)));
    }
    glm::vec2 Point(const std::string& path, glm::vec2 fraction) const {
        Engine::UI::RectTransform& r = Rect(path);
        auto c = r.CanvasCorners();
        glm::vec2 canvas = c[0] + (c[3] - c[0]) * fraction.x + (c[1] - c[0]) * fraction.y;
        return r.GetCanvas()->CanvasToScreen(canvas);
    }
    glm::u8vec4 Pixel(glm::vec2 screen) const {
        return Image.At(static_cast<int>(screen.x), Image.Height - 1 - static_cast<int>(screen.y));
    }
};

class WidgetGalleryTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    static void SetUpTestSuite() {
        window = std::make_unique<Desktop::GlWindow>(Desktop::GlWindow::Config{
            Desktop::GlWindow::Mode::Offscreen, "gallery test", {64, 64}, false, 0});
    }
    static void TearDownTestSuite() {
        const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        for (auto& [size, shot] : shots) {
            if (suite && suite->Failed())
                std::cout << "the gallery is kept for a look: " << shot.Png.string() << "\n";
            else
                std::filesystem::remove(shot.Png);
        }
        shots.clear();
        window.reset();
    }

    static const Shot& Get(glm::ivec2 size) {
        auto key = std::make_pair(size.x, size.y);
        if (auto it = shots.find(key); it != shots.end()) return it->second;
        Shot shot;
        Desktop::StageSession::Settings settings;
        settings.LevelFile = std::filesystem::path(LIFTWELL_FIXTURES_DIR) / "render" / "framed-building.json";
        settings.ScreenWidth = size.x;
        settings.ScreenHeight = size.y;
        shot.Session = std::make_unique<Desktop::StageSession>(settings);
        Desktop::ScreenshotRunner::Advance(*shot.Session, {size, {}, std::nullopt});
        Render::WidgetGallery::Build(shot.Session->World());
        Render::Renderer renderer(shot.Session->Looks());
        shot.Png = std::filesystem::path(::testing::TempDir()) /
                   ("liftwell-gallery-" + std::to_string(getpid()) + "-" + std::to_string(size.x) + ".png");
        Render::PngFile::Write(shot.Png,
                               Desktop::ScreenshotRunner::Draw(*shot.Session, renderer, size, false));
        shot.Image = Render::PngFile::Read(shot.Png);
        shot.DrawCalls = renderer.LastCanvasDrawCalls();
        shot.Batches = renderer.LastCanvases().Batches.size();
        return shots.emplace(key, std::move(shot)).first->second;
    }

    static std::unique_ptr<Desktop::GlWindow> window;
    static std::map<std::pair<int, int>, Shot> shots;
};

std::unique_ptr<Desktop::GlWindow> WidgetGalleryTest::window;
std::map<std::pair<int, int>, Shot> WidgetGalleryTest::shots;

TEST_P(WidgetGalleryTest, FillsThePictureWithManyColoursInAFewDrawCalls) {
    const Shot& shot = Get(GetParam());
    ASSERT_EQ(shot.Image.Width, GetParam().x);
    ASSERT_EQ(shot.Image.Height, GetParam().y);
    std::set<uint32_t> colours;
    for (int y = 0; y < shot.Image.Height; y += 7)
        for (int x = 0; x < shot.Image.Width; x += 7) {
            glm::u8vec4 p = shot.Image.At(x, y);
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
        }
    EXPECT_GT(colours.size(), 200u) << "a gallery shows many colours, not a blank or flat frame";
    // Two canvases of about a hundred widgets: the batching keeps it to a handful of calls.
    EXPECT_GT(shot.DrawCalls, 1);
    EXPECT_LE(shot.DrawCalls, 20);
    EXPECT_EQ(static_cast<size_t>(shot.DrawCalls), shot.Batches);
}

TEST_P(WidgetGalleryTest, ButtonsShowTheirFaceAndLipColours) {
    const Shot& shot = Get(GetParam());
    const std::string buttons = std::string(kCard) + "/Buttons/";
    struct Case {
        const char* Button;
        uint32_t Face, Lip;
    };
    for (const Case& c : {Case{"Play", 0x5BC83A, 0x3A8F22}, Case{"Shop", 0x3C9BFA, 0x2168C4},
                          Case{"Reward", 0xFF9F1C, 0xCC6A00}, Case{"NoThanks", 0xAEB4C2, 0x7C8394}}) {
        // Low on the face's right, clear of the gloss, the icon and the label.
        EXPECT_TRUE(Near(shot.At(buttons + c.Button + "/Face", {0.95f, 0.2f}), Hex(c.Face))) << c.Button;
        // The lip shows below the face.
        EXPECT_TRUE(Near(shot.At(buttons + c.Button, {0.5f, 0.04f}), Hex(c.Lip))) << c.Button << " lip";
    }
    // The label is drawn over the face, in white.
    bool white = false;
    for (float x = 0.3f; x < 0.8f; x += 0.01f) {
        glm::ivec3 p = shot.At(buttons + "Play/Face/Label", {x, 0.5f});
        white = white || (p.r > 235 && p.g > 235 && p.b > 235);
    }
    EXPECT_TRUE(white) << "the PLAY label shows in white on the face";
}

TEST_P(WidgetGalleryTest, SwitchesShowTheirState) {
    const Shot& shot = Get(GetParam());
    const std::string settings = std::string(kCard) + "/Settings/";
    auto* sound = shot.Session->World().Find(settings + "SoundSwitch")->GetComponent<Engine::UI::Toggle>();
    auto* music = shot.Session->World().Find(settings + "MusicSwitch")->GetComponent<Engine::UI::Toggle>();
    ASSERT_TRUE(sound->IsOn());
    ASSERT_FALSE(music->IsOn());
    // On: the green track, the knob to the right. Off: the grey track, the knob to the left.
    EXPECT_TRUE(Near(shot.At(settings + "SoundSwitch", {0.25f, 0.5f}), Hex(0x5BC83A)));
    EXPECT_TRUE(Near(shot.At(settings + "SoundSwitch", {0.75f, 0.5f}), Hex(0xFFFFFF)));
    EXPECT_TRUE(Near(shot.At(settings + "MusicSwitch", {0.75f, 0.5f}), Hex(0xD3D8E2)));
    EXPECT_TRUE(Near(shot.At(settings + "MusicSwitch", {0.25f, 0.5f}), Hex(0xFFFFFF)));
}

TEST_P(WidgetGalleryTest, FillsStopAtTheirAmount) {
    const Shot& shot = Get(GetParam());
    const std::string card = kCard;
    // The bar is filled from the left to 65 %.
    EXPECT_TRUE(Near(shot.At(card + "/Progress/Fill", {0.1f, 0.5f}), Hex(0x5BC83A)));
    EXPECT_TRUE(Near(shot.At(card + "/Progress/Fill", {0.6f, 0.2f}), Hex(0x5BC83A)));
    EXPECT_TRUE(Near(shot.At(card + "/Progress/Fill", {0.7f, 0.2f}), Hex(0xEEF2FA)));
    EXPECT_TRUE(Near(shot.At(card + "/Progress/Fill", {0.95f, 0.5f}), Hex(0xEEF2FA)));
    // The ring is swept clockwise from the top through 70 %: the right and the bottom are orange,
    // the upper left (past 252°) still shows the track.
    const std::string ring = card + "/Row/Timer/Sweep";
    const float r = 0.5f - 15.0f / 230.0f;  // the middle of the ring's 30-pixel band
    auto onRing = [&](float degreesClockwiseFromTop) {
        float a = glm::radians(degreesClockwiseFromTop);
        return shot.At(ring, {0.5f + r * std::sin(a), 0.5f + r * std::cos(a)});
    };
    for (float a : {20.0f, 90.0f, 180.0f, 240.0f}) EXPECT_TRUE(Near(onRing(a), Hex(0xFF9F1C))) << a << "°";
    for (float a : {265.0f, 300.0f, 345.0f}) EXPECT_TRUE(Near(onRing(a), Hex(0xEEF2FA))) << a << "°";
}

TEST_P(WidgetGalleryTest, ScrollListIsClippedToItsViewport) {
    const Shot& shot = Get(GetParam());
    const std::string viewport = std::string(kCard) + "/List/Viewport";
    // The first row is scrolled half out of the top: its star icon straddles the viewport's edge.
    // Inside the viewport some of it shows in gold; above the edge nothing of it does.
    const glm::vec2 top = shot.Point(viewport, {0, 1});
    const glm::vec2 icon0 = shot.Point(viewport + "/Content/Row0/Icon", {0, 0});
    const glm::vec2 icon1 = shot.Point(viewport + "/Content/Row0/Icon", {1, 1});
    ASSERT_LT(icon0.y, top.y);
    ASSERT_GT(icon1.y, top.y + 4);
    auto gold = [](glm::u8vec4 p) { return p.r > 200 && p.g > 150 && p.b < 120; };
    int inside = 0, outside = 0;
    for (float x = icon0.x; x <= icon1.x; x += 1)
        for (float y = icon0.y; y <= icon1.y; y += 1) {
            bool isGold = gold(shot.Pixel({x, y}));
            if (y < top.y - 1) inside += isGold;
            if (y > top.y + 1) outside += isGold;
        }
    EXPECT_GT(inside, 0) << "the visible part of the row is drawn";
    EXPECT_EQ(outside, 0) << "nothing of the row is drawn above its viewport";
    // A row scrolled wholly below the viewport leaves no trace of its dark label.
    const glm::vec2 bottom = shot.Point(viewport, {0, 0});
    const glm::vec2 name = shot.Point(viewport + "/Content/Row5/Name", {0.3f, 0.5f});
    ASSERT_LT(name.y, bottom.y);
    EXPECT_FALSE(Near(glm::ivec3(shot.Pixel(name)), Hex(0x34406B)));
}

TEST_F(WidgetGalleryTest, WorldCanvasIsDrawnInTheWorldUnderTheCamera) {
    constexpr glm::ivec2 kSize{540, 960};
    Desktop::StageSession::Settings settings;
    settings.LevelFile = std::filesystem::path(LIFTWELL_FIXTURES_DIR) / "render" / "framed-building.json";
    settings.ScreenWidth = kSize.x;
    settings.ScreenHeight = kSize.y;
    Desktop::StageSession session(settings);
    Desktop::ScreenshotRunner::Advance(session, {kSize, {}, std::nullopt});
    // A badge of 100 x 100 canvas pixels, one hundredth of a unit each, four units before the
    // camera and facing it.
    const Engine::Node& eye = session.Camera()->GetNode();
    const glm::vec3 centre = eye.Position() + eye.Forward() * 4.0f;
    Engine::Node& node = session.World().CreateNode("Badge");
    node.SetPosition(centre);
    node.SetRotation(eye.Rotation());
    node.SetLocalScale(glm::vec3(0.01f));
    node.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({100, 100});
    node.AddComponent<Engine::UI::Canvas>().SetMode(Engine::UI::RenderMode::WorldSpace);
    Engine::Node& disc = node.AddChild("Disc");
    disc.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({100, 100});
    Engine::UI::Sprite circle;
    circle.Shape = Engine::UI::ShapeKind::Circle;
    auto& image = disc.AddComponent<Engine::UI::Image>();
    image.SetSprite(circle);
    image.SetColor({1, 0, 0, 1});

    Render::Renderer renderer(session.Looks());
    Render::RgbaImage picture = Desktop::ScreenshotRunner::Draw(session, renderer, kSize, false);
    ASSERT_EQ(renderer.LastCanvases().Canvases.size(), 1u);
    EXPECT_TRUE(renderer.LastCanvases().Canvases[0].WorldSpace);
    glm::vec3 at = session.Camera()->WorldToScreenPoint(centre);
    glm::ivec3 got(picture.At(static_cast<int>(at.x), kSize.y - 1 - static_cast<int>(at.y)));
    EXPECT_TRUE(Near(got, Hex(0xFF0000))) << got.r << "," << got.g << "," << got.b;
    // Its corner is outside the disc.
    glm::vec3 corner = session.Camera()->WorldToScreenPoint(node.TransformPoint({48, 48, 0}));
    glm::ivec3 outside(picture.At(static_cast<int>(corner.x), kSize.y - 1 - static_cast<int>(corner.y)));
    EXPECT_FALSE(Near(outside, Hex(0xFF0000)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WidgetGalleryTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2400)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
