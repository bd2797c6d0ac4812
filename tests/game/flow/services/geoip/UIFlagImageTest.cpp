// The flag widget: bands laid out by their weights, emblems placed in the flag's 3:2 box, the box
// fitted and centred in any rect (again when the rect changes), a second flag reusing the first's
// images, and a screen asset's code shown once the country lookup is injected.

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/geoip/GeoIPTestSupport.h"
#include "game/flow/services/geoip/UIFlagGallery.h"
#include "game/flow/services/geoip/UIFlagImage.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace {

using Engine::UI::Image;
using Engine::UI::RectTransform;
using Halvex::GeoIP::CountryFlag;
using Halvex::GeoIP::GeoIPService;
using Halvex::GeoIP::UIFlagImage;
using Liftwell::Testing::TestScreens;

constexpr const char* kFlagScreen = R"({
  "name": "Screen", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Wide", "rect": {"sizeDelta": [400, 100]}, "components": [{"kind": "UIFlagImage", "code": "JP"}]},
    {"name": "Gallery", "rect": {"sizeDelta": [1000, 1000]},
     "components": [{"kind": "UIFlagGallery", "columns": 2, "cellSize": [150, 130]}]}]})";

// A band's or emblem's rect in the box, in pixels from the box's lower-left corner.
Engine::UI::UIRect InBox(const Image& image) {
    const auto& rect = *image.GetNode().GetComponent<RectTransform>();
    const auto& box = *image.GetNode().Parent()->GetComponent<RectTransform>();
    auto r = rect.CanvasRect();
    r.Position -= box.CanvasRect().Position;
    return r;
}

Image& Child(Engine::Node& flag, const std::string& path) {
    Engine::Node* node = flag.Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node->GetComponent<Image>();
}

void ExpectRect(const Engine::UI::UIRect& r, glm::vec2 position, glm::vec2 size) {
    EXPECT_NEAR(r.Position.x, position.x, 0.01f);
    EXPECT_NEAR(r.Position.y, position.y, 0.01f);
    EXPECT_NEAR(r.Size.x, size.x, 0.01f);
    EXPECT_NEAR(r.Size.y, size.y, 0.01f);
}

TEST(UIFlagImage, LaysOutBandsAndEmblemsInAFittedBox) {
    TestScreens screens;
    Engine::Node& node = screens.World.CreateNode("Flag");
    RectTransform::Ensure(node).SetSizeDelta({300, 300});
    auto& widget = node.AddComponent<UIFlagImage>();

    CountryFlag flag;
    flag.Stripes = Halvex::GeoIP::FlagStripes::Horizontal;
    flag.Bands = {{glm::vec4(1, 0, 0, 1), 1}, {glm::vec4(1), 2}, {glm::vec4(0, 0, 1, 1), 1}};
    Halvex::GeoIP::FlagEmblem disc;
    disc.Shape = Halvex::GeoIP::EmblemShape::Circle;
    disc.Center = {0.25f, 0.25f};  // from the top left
    disc.Size = {0.2f, 0.3f};
    flag.Emblems = {disc};
    widget.SetFlag(flag);

    // A square rect: the 3:2 box is as wide as the rect and centred.
    EXPECT_EQ(widget.BoxSize(), glm::vec2(300, 200));
    ExpectRect(InBox(Child(node, "Flag/Band0")), {0, 150}, {300, 50});  // listed from the top
    ExpectRect(InBox(Child(node, "Flag/Band1")), {0, 50}, {300, 100});
    ExpectRect(InBox(Child(node, "Flag/Band2")), {0, 0}, {300, 50});
    ExpectRect(InBox(Child(node, "Flag/Emblem0")), {45, 120}, {60, 60});  // round in the box
    EXPECT_EQ(Child(node, "Flag/Emblem0").GetSprite().Shape, Engine::UI::ShapeKind::Circle);
    EXPECT_EQ(Child(node, "Flag/Band1").Color(), glm::vec4(1));

    // A wider rect: the box follows at the next frame, as tall as the rect.
    RectTransform::Ensure(node).SetSizeDelta({600, 100});
    screens.World.StepFrames(1);
    EXPECT_EQ(widget.BoxSize(), glm::vec2(150, 100));
    ExpectRect(InBox(Child(node, "Flag/Band2")), {0, 0}, {150, 25});

    // A flag of one vertical band reuses the images and hides what it does not need.
    CountryFlag plain;
    plain.Stripes = Halvex::GeoIP::FlagStripes::Vertical;
    plain.Bands = {{glm::vec4(0, 1, 0, 1), 1}};
    widget.SetFlag(plain);
    ExpectRect(InBox(Child(node, "Flag/Band0")), {0, 0}, {150, 100});
    EXPECT_FALSE(node.Find("Flag/Band1")->ActiveSelf());
    EXPECT_FALSE(node.Find("Flag/Emblem0")->ActiveSelf());
    EXPECT_EQ(node.Find("Flag")->Children().size(), 4u);
}

TEST(UIFlagImage, AnAssetsCodeAndTheGalleryShowOnceTheLookupIsInjected) {
    TestScreens screens;
    auto table = Liftwell::Testing::SmallCountryTable();
    GeoIPService geoip(table, {}, screens.World.MainThread());  // no server: asks nobody
    Engine::Node& top = screens.Load(kFlagScreen);
    auto& wide = screens.Get<UIFlagImage>(top, "Wide");
    EXPECT_EQ(wide.Code(), "JP");
    EXPECT_EQ(top.Find("Wide/Flag"), nullptr);  // nothing to draw before the table is known

    Engine::Container scope("screens");
    scope.RegisterInstance<GeoIPService>(geoip);
    scope.InjectTree(top);
    EXPECT_EQ(wide.Flag(), table->GetCountryFlagByCode("JP"));
    EXPECT_EQ(wide.BoxSize(), glm::vec2(150, 100));
    wide.SetCountry("QQ");  // a code the table lacks: the neutral flag
    EXPECT_EQ(wide.Flag(), table->FallbackFlag());

    auto& gallery = screens.Get<Halvex::GeoIP::UIFlagGallery>(top, "Gallery");
    EXPECT_EQ(gallery.Cells(), 3);
    EXPECT_EQ(screens.Get<UIFlagImage>(top, "Gallery/CellSE/FlagImage").Flag(),
              table->GetCountryFlagByCode("SE"));
    // Two columns: Japan starts the second row.
    const auto& first = screens.Get<RectTransform>(top, "Gallery/CellZZ");
    const auto& third = screens.Get<RectTransform>(top, "Gallery/CellJP");
    EXPECT_FLOAT_EQ(third.AnchoredPosition().x, first.AnchoredPosition().x);
    EXPECT_LT(third.AnchoredPosition().y, first.AnchoredPosition().y);
}

}  // namespace
