// Draws a small fixture level offscreen to a PNG, reads the file back and checks that what the
// camera shows at each figure, sign and badge carries the content's colours for it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <set>

#include "GlSharedContext.h"
#include "GlWindow.h"
#include "ScreenshotRunner.h"
#include "StageSession.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "game/core/board/Character.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/Level.h"
#include "game/flow/content/CharacterLook.h"
#include "game/flow/content/CharacterView.h"
#include "game/ui/screens/UILockedElevatorPlaceWorldCanvas.h"
#include "render/PngFile.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/SceneStyle.h"

namespace {

using namespace Liftwell;
using Halvex::Core::Category;
using Halvex::Core::Character;

constexpr glm::ivec2 kSize{540, 960};

constexpr float kLevelTolerance = 28;  // per channel, out of 255, once the light's dimming is taken out

class RenderedLevelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Desktop::StageSession::Settings settings;
        settings.LevelFile = std::filesystem::path(LIFTWELL_FIXTURES_DIR) / "render" / "framed-building.json";
        settings.ScreenWidth = kSize.x;
        settings.ScreenHeight = kSize.y;
        session = std::make_unique<Desktop::StageSession>(settings);
        // The level has to be brought to its resting state before the draw, because the same node
        // positions are read again later by ColourAt.
        Desktop::ScreenshotRunner::Advance(*session, {kSize, {}, std::nullopt});

        // The window is here for its GL context, which must exist before the renderer is made. Its
        // 64 x 64 size does not limit the picture, whose size is the kSize passed to Draw.
        window = std::make_unique<Desktop::GlWindow>(
            Desktop::GlWindow::Config{Desktop::GlWindow::Mode::Offscreen, "render test", {64, 64}, false, 0});
        Render::Renderer renderer(session->Looks());
        // One file per process: ctest runs each case in a process of its own, side by side.
        png = std::filesystem::path(::testing::TempDir()) /
              ("liftwell-rendered-level-" + std::to_string(getpid()) + ".png");
        Render::PngFile::Write(png, Desktop::ScreenshotRunner::Draw(*session, renderer, kSize));
        // The cases look at the pixels decoded from the file, not at those Draw returned, so an
        // error in writing or reading the PNG fails them too.
        image = Render::PngFile::Read(png);
    }
    // Runs once after the last case. A failure in any case of the suite keeps the file; otherwise
    // it is deleted, so passing runs leave nothing in the temporary directory.
    static void TearDownTestSuite() {
        const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        if (suite && suite->Failed())
            std::cout << "the frame is kept for a look: " << png.string() << "\n";
        else
            std::filesystem::remove(png);
        window.reset();
        session.reset();
    }

    static Halvex::Core::Level& Level() { return *session->CurrentLevel(); }

    // The median colour of the 3 x 3 pixels where the camera shows `world`.
    static glm::ivec3 ColourAt(const glm::vec3& world) {
        glm::vec3 screen = session->Camera()->WorldToScreenPoint(world);
        int x = static_cast<int>(screen.x), y = image.Height - 1 - static_cast<int>(screen.y);
        std::array<glm::ivec3, 9> samples;
        for (int i = 0; i < 9; ++i)
            samples[static_cast<size_t>(i)] = glm::ivec3(image.At(x + i % 3 - 1, y + i / 3 - 1));
        auto median = [&](int channel) {
            std::array<int, 9> v;
            for (size_t i = 0; i < 9; ++i) v[i] = samples[i][channel];
            std::nth_element(v.begin(), v.begin() + 4, v.end());
            return v[4];
        };
        return {median(0), median(1), median(2)};
    }
    static glm::ivec3 Bytes(const glm::vec3& colour) { return glm::ivec3(glm::round(colour * 255.0f)); }
    // `got` is `want` under the scene's light: the same colour, dimmed no further than the ambient
    // light dims a face turned from the light.
    static bool Near(const glm::ivec3& got, const glm::ivec3& want) {
        glm::vec3 g(got), w(want);
        float k = glm::dot(g, w) / std::max(glm::dot(w, w), 1.0f);
        glm::vec3 d = glm::abs(g - k * w);
        return k > 0.55f && k < 1.1f && d.x <= kLevelTolerance && d.y <= kLevelTolerance &&
               d.z <= kLevelTolerance;
    }
    // For what is drawn without light, such as badges.
    static bool Close(const glm::ivec3& got, const glm::ivec3& want) {
        glm::vec3 d = glm::abs(glm::vec3(got - want));
        return d.x <= kLevelTolerance && d.y <= kLevelTolerance && d.z <= kLevelTolerance;
    }
    static const Halvex::Core::CharacterLook& LookOf(const Character& c) {
        const Engine::Node* view = c.GetNode().FindChild("View");
        for (const auto& child : c.GetNode().Children())
            if (child->ActiveSelf() && child->GetComponent<Halvex::Core::CharacterView>()) view = child.get();
        const auto* look = session->Looks()->Find(view->GetComponent<Halvex::Core::CharacterView>()->Prefab);
        EXPECT_NE(look, nullptr) << "no look for " << c.GetNode().Name();
        return *look;
    }
    // Where a figure's belly is: above its feet, below the symbol on its chest.
    static glm::vec3 Belly(const Character& c) { return c.GetNode().Position() + glm::vec3(0, 0.55f, 0); }
    static int FloorIndexOf(const Character& c) {
        const auto* floor = c.GetNode().GetComponentInParent<Halvex::Core::Floor>();
        for (size_t i = 0; i < Level().Floors.size(); ++i)
            if (Level().Floors[i] == floor) return static_cast<int>(i);
        return -1;
    }

    static std::unique_ptr<Desktop::StageSession> session;
    static std::unique_ptr<Desktop::GlWindow> window;
    static std::filesystem::path png;
    static Render::RgbaImage image;
};

std::unique_ptr<Desktop::StageSession> RenderedLevelTest::session;
std::unique_ptr<Desktop::GlWindow> RenderedLevelTest::window;
std::filesystem::path RenderedLevelTest::png;
Render::RgbaImage RenderedLevelTest::image;

TEST_F(RenderedLevelTest, WritesAPngThatIsNotBlank) {
    ASSERT_TRUE(std::filesystem::exists(png));
    ASSERT_EQ(image.Width, kSize.x);
    ASSERT_EQ(image.Height, kSize.y);
    std::set<int> colours;
    int likeCorner = 0;
    // The backdrop is judged by exact equality with this one pixel, so a backdrop that shades
    // gradually counts only where it has the very same value.
    const glm::u8vec4 corner = image.At(0, 0);
    for (int y = 0; y < image.Height; y += 3)
        for (int x = 0; x < image.Width; x += 3) {
            glm::u8vec4 p = image.At(x, y);
            // Five bits are kept per channel, so values such as 200 to 207 count as one colour and
            // slight noise cannot push the count past the limit.
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
            likeCorner += glm::all(glm::equal(p, corner)) ? 1 : 0;
        }
    EXPECT_GT(colours.size(), 50u) << "a frame of one or two colours: the scene was not drawn";
    // One pixel in three is sampled each way, 180 x 320 = 57600 in all, so fewer than 28800 may
    // equal the corner.
    EXPECT_LT(likeCorner, (image.Width / 3) * (image.Height / 3) / 2)
        << "half the frame is the backdrop's corner colour";
}

// The screenshot's fast path: the frame's buffers made by a second context on another thread while
// this one draws the frame in a few pixels first. What it shows is the frame drawn directly.
TEST_F(RenderedLevelTest, AFramePreparedFirstIntoBuffersMadeElsewhereIsTheSameFrame) {
    std::unique_ptr<Desktop::GlSharedContext> shared = window->MakeSharedContext();
    std::future<Render::RenderTarget::Storage> storage = std::async(std::launch::async, [&shared] {
        const Desktop::GlSharedContext::Binding bound(*shared);
        return Render::RenderTarget::MakeStorage(kSize, Desktop::ScreenshotRunner::kSamples);
    });
    Render::Renderer renderer(session->Looks());
    Desktop::ScreenshotRunner::Prepare(*session, renderer, kSize);
    const Render::RenderTarget target(storage.get());
    const Render::RgbaImage drawn = Desktop::ScreenshotRunner::Draw(*session, renderer, target);
    ASSERT_EQ(drawn.Width, image.Width);
    ASSERT_EQ(drawn.Height, image.Height);
    EXPECT_TRUE(drawn.Pixels == image.Pixels) << "the frame differs from the one drawn directly";
}

// One character in the cabin, one on the bottom floor, one on the top floor, of three categories.
TEST_F(RenderedLevelTest, CharactersShowTheirLooksBodyColour) {
    std::vector<const Character*> chosen;
    std::set<Category> categories;
    // Takes the first single, unhidden character that fits and whose category is not taken yet.
    // The order of the calls matters, since an earlier pick rules its category out for later ones.
    // When nobody fits, nothing is added and the size check below reports it.
    auto pick = [&](auto where) {
        for (const Character* c : Level().AllCharacters)
            if (c->Size() == 1 && c->GetCategory() != Category::Unknown && where(*c) &&
                !categories.count(c->GetCategory())) {
                chosen.push_back(c);
                categories.insert(c->GetCategory());
                return;
            }
    };
    const int top = static_cast<int>(Level().Floors.size()) - 1;
    pick([](const Character& c) {
        return c.GetNode().GetComponentInParent<Halvex::Core::Elevator>() != nullptr;
    });
    pick([&](const Character& c) { return FloorIndexOf(c) == 0; });
    pick([&](const Character& c) { return FloorIndexOf(c) == top; });
    ASSERT_EQ(chosen.size(), 3u)
        << "the fixture should have a single character in the cabin and on both end floors";

    // The candidates include the classic look's own colour, which is why the comparison below is
    // less-or-equal and not strictly less.
    std::vector<glm::ivec3> bodies;
    for (const auto& [name, look] : session->Looks()->Looks())
        if (name.rfind("classic/", 0) == 0) bodies.push_back(Bytes(look.Body));
    for (const Character* c : chosen) {
        glm::ivec3 want = Bytes(LookOf(*c).Body);
        glm::ivec3 got = ColourAt(Belly(*c));
        EXPECT_TRUE(Near(got, want)) << c->GetNode().Name() << " ("
                                     << Halvex::Core::ToString(c->GetCategory()) << ") shows rgb(" << got.x
                                     << "," << got.y << "," << got.z << "), its look is rgb(" << want.x << ","
                                     << want.y << "," << want.z << ")";
        // And no other category's colour is closer: the player can tell them apart.
        auto distance = [&](const glm::ivec3& b) { return glm::length(glm::vec3(got - b)); };
        for (const glm::ivec3& other : bodies)
            EXPECT_LE(distance(want), distance(other)) << c->GetNode().Name();
    }
}

TEST_F(RenderedLevelTest, HiddenCharacterIsDrawnInTheUnknownLook) {
    const Character* hidden = nullptr;
    for (const Character* c : Level().AllCharacters)
        if (c->GetCategory() == Category::Unknown) hidden = c;
    ASSERT_NE(hidden, nullptr) << "the fixture's hidden character was revealed before the shot";
    // The look is named outright and not taken from LookOf, so a hidden character whose view
    // carries its real category's look would fail here.
    const auto* unknown = session->Looks()->Find("classic/Unknown");
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(Near(ColourAt(Belly(*hidden)), Bytes(unknown->Body)));
}

TEST_F(RenderedLevelTest, FatCharacterIsDrawnWiderThanASingleOne) {
    const Character* fat = nullptr;
    for (const Character* c : Level().AllCharacters)
        if (c->Size() == 2) fat = c;
    ASSERT_NE(fat, nullptr);
    glm::ivec3 body = Bytes(LookOf(*fat).Body);
    // Farther out than a single figure's body reaches.
    for (float side : {-0.22f, 0.22f}) {
        // Both sides are sampled, so a single figure drawn off centre cannot pass by covering just
        // one of them.
        glm::ivec3 got = ColourAt(Belly(*fat) + glm::vec3(side, 0, 0));
        EXPECT_TRUE(Near(got, body)) << side << " shows rgb(" << got.x << "," << got.y << "," << got.z << ")";
    }
}

TEST_F(RenderedLevelTest, ClosedCabinPlaceShowsTheLockPlate) {
    const Engine::Node* badge = nullptr;
    // The badge is found by its component, so the check does not depend on node names or on which
    // place is closed.
    Level().GetNode().Walk(false, [&](const Engine::Node& n) {
        if (n.GetComponent<Halvex::FrameworkUI::HyperCasual::UILockedElevatorPlaceWorldCanvas>()) badge = &n;
        return badge == nullptr;
    });
    ASSERT_NE(badge, nullptr) << "no lock badge over the closed cabin place";
    Render::BadgePalette palette;
    // Beside the lock glyph, on the plate.
    glm::ivec3 got = ColourAt(badge->Position() + glm::vec3(-0.22f, 0, 0));
    EXPECT_TRUE(Close(got, Bytes(glm::vec3(palette.LockPlate))))
        << "rgb(" << got.x << "," << got.y << "," << got.z << ")";
}

TEST_F(RenderedLevelTest, EachFloorsSignWearsItsCategoryColour) {
    for (const Halvex::Core::Floor* floor : Level().Floors) {
        // The sign check needs a floor with at least one part, and that part with at least two
        // places.
        const Halvex::Core::FloorPart* part = floor->Parts().front();
        const auto* look =
            session->Looks()->Find(std::string("classic/") + Halvex::Core::ToString(floor->GetCategory()));
        ASSERT_NE(look, nullptr);
        // Between the first two symbols on the band across the back wall.
        glm::vec3 between = part->GetNode().TransformPoint(
            {(part->Places()[0].LocalPosition.x + part->Places()[1].LocalPosition.x) / 2, 1.6f, 0.96f});
        EXPECT_TRUE(Near(ColourAt(between), Bytes(look->Body)))
            << Halvex::Core::ToString(floor->GetCategory());
    }
}

// While an advertisement plays its panel covers the game: a card in the middle on a dark shade.
TEST_F(RenderedLevelTest, AdvertisementPanelCoversTheGame) {
    // The set-up's renderer was local and is gone by now, so this case makes its own in the still
    // open GL context.
    Render::Renderer renderer(session->Looks());
    // A copy, so adding the panel leaves the session's own state alone for the other cases.
    Render::HudModel hud = session->Hud();
    hud.Ad = Render::AdPanel{"UnlockPlaceInElevator", 3};
    Render::RenderTarget target(kSize, 4);
    // The target has to be bound before the frame is drawn, or the frame would not land in what
    // Read returns.
    target.Bind();
    renderer.DrawFrame(session->World(), *session->Camera(), kSize, &hud);
    Render::RgbaImage shot = target.Read();
    Render::HudPalette palette;
    // Offsets are given for a screen 1080 wide and scaled down: 380 becomes 190 at width 540, so
    // the card is sampled at x = 270 - 190 = 80, halfway up.
    auto at = [&](int x, int y) { return glm::ivec3(shot.At(x, y)); };
    // Beside the card's words, and in a corner of the screen.
    EXPECT_TRUE(Close(at(kSize.x / 2 - 380 * kSize.x / 1080, kSize.y / 2), Bytes(glm::vec3(palette.AdCard))));
    glm::ivec3 corner = at(4, kSize.y - 4);
    // The three channels together must stay under 120, an average of 40 each.
    EXPECT_LT(corner.x + corner.y + corner.z, 3 * 40) << "the game shows through the shade";
}

}  // namespace
