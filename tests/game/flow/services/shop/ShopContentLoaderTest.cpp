/*
 * Checks how the shop catalogue is read from JSON into settings and character looks, and how
 * faults in it are reported. One test loads the fixture and compares the elements and looks it
 * yields. The failure tests take a fresh copy of the same fixture, change one place and expect a
 * ContentError with the file, the JSON path and part of the message. The last test covers game
 * settings, whose character bundles refer to the same look sets by name.
 */
#include "game/flow/services/shop/ShopContentLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "game/flow/content/ContentLoader.h"

namespace Halvex::Core {
namespace {

const std::filesystem::path kFixtures = LIFTWELL_FIXTURES_DIR;
// Built from kFixtures, so it must stay below it: globals of one source file are initialised in
// the order they are written.
const std::filesystem::path kShopFixtures = kFixtures / "shop";

// Parses the file anew on each call, so a caller can change its copy without touching another
// case.
nlohmann::json FixtureJson() {
    std::ifstream in(kShopFixtures / "shop.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The results are compared with ==, so the loader has to arrive at exactly these floats, channel
// value divided by 255.
glm::vec3 Rgb(int r, int g, int b) {
    return glm::vec3(r, g, b) / 255.0f;
}

TEST(ShopContentLoader, ReadsTheCatalogueAndTheLooksOfEveryLookSet) {
    const ShopContent content = ShopContentLoader::Load(kShopFixtures, "shop.json");
    const ShopSettings& shop = *content.Settings;
    EXPECT_EQ(shop.ShopElementPrefab, "Cell");

    // An ASSERT, because the lines below index into the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(shop.Skins.size(), 3u);
    const ShopElement& round = shop.Skins[1];
    EXPECT_EQ(round.Id, 3);
    EXPECT_EQ(round.Name, "Round");
    EXPECT_EQ(round.Type, ShopElementType::Skin);
    EXPECT_EQ(round.Price, 700);
    EXPECT_EQ(round.ActiveIcon, "round/Group1");
    EXPECT_EQ(round.InactiveIcon, "lock");
    EXPECT_EQ(round.ActiveIconWithOutline, "round/Group2");
    EXPECT_FALSE(round.IsOpen || round.RewardedOnly);
    EXPECT_FALSE(round.BackgroundSprite);
    // A skin carries a template bundle and no background sprite; a background is the reverse, as
    // checked further down for the night element.
    ASSERT_TRUE(round.TemplateBundle);
    // The looks of a skin are named by look set and category joined with a slash, and the same
    // names are the keys of content.Looks.
    EXPECT_EQ(round.TemplateBundle->GetTemplate(Category::Group5).Prefab, "round/Group5");
    EXPECT_EQ(round.TemplateBundle->GetTemplate(Category::Unknown).Prefab, "round/Unknown");
    EXPECT_TRUE(shop.Skins[2].RewardedOnly);
    EXPECT_EQ(shop.GetDefaultOpenedSkins(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(shop.GetSkinById(1).Name, "Round Gift");
    // An id that no skin has gives an empty element instead of an error.
    EXPECT_TRUE(shop.GetSkinById(2).IsEmpty());

    // A look set written in place and one read from its own file.
    const CharacterLook* snowflake = content.Looks->Find("round/Group5");
    ASSERT_TRUE(snowflake);
    EXPECT_EQ(snowflake->Shape, FigureShape::Blob);
    EXPECT_FLOAT_EQ(snowflake->Scale, 1.2f);
    EXPECT_EQ(snowflake->Body, Rgb(0xAA, 0xFF, 0xFF));
    EXPECT_EQ(snowflake->Accent, Rgb(0x20, 0x20, 0x20));
    EXPECT_EQ(snowflake->Symbol, "snowflake");
    EXPECT_EQ(snowflake->Glyph, 0xF2DCu);
    const CharacterLook* plain = content.Looks->Find("plain/Unknown");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Shape, FigureShape::Stickman);
    EXPECT_FLOAT_EQ(plain->Scale, 1.0f);
    EXPECT_EQ(plain->Glyph, 0xF128u);
    // Two look sets with 13 looks each: twelve groups and Unknown.
    EXPECT_EQ(content.Looks->Looks().size(), 26u);

    ASSERT_EQ(shop.BackgroundsCount(), 2);
    const ShopElement& white = shop.Backgrounds[0];
    EXPECT_EQ(white.Type, ShopElementType::Background);
    ASSERT_TRUE(white.BackgroundSprite);
    EXPECT_EQ(white.BackgroundSprite->Pattern, BackgroundPattern::None);
    EXPECT_EQ(white.BackgroundSprite->Bottom, Rgb(0xEE, 0xEE, 0xEE));
    const ShopElement night = shop.GetBackgroundById(2);
    ASSERT_TRUE(night.BackgroundSprite);
    EXPECT_EQ(night.Price, 900);
    EXPECT_EQ(*night.BackgroundSprite, (ShopBackgroundLook{Rgb(0, 0, 0x33), Rgb(0x33, 0x66, 0xCC),
                                                           BackgroundPattern::Stars, Rgb(0xFF, 0xFF, 0x99)}));
    EXPECT_FALSE(night.TemplateBundle);
    EXPECT_EQ(shop.GetDefaultOpenedBackgrounds(), std::vector<int32_t>{0});
}

TEST(ShopContentLoader, RefusesBrokenContentNamingThePathAndTheFault) {
    // Pointer and Path can differ, since a fault is reported where it is noticed. Giving
    // background 0 the id 2 is reported at background 1, the second to claim that id.
    struct Case {
        const char* Pointer;   // where the fixture is changed
        nlohmann::json Value;  // the new value; null removes the member
        const char* Path;      // where the fault is reported
        const char* Fault;     // part of the message
    };
    // A skin list that is valid in itself, so the missing Id 0 is the one fault to report.
    const nlohmann::json noSkinZero =
        nlohmann::json::array({{{"Id", 3}, {"Name", "Round"}, {"Looks", "round"}, {"Price", 700}}});
    const Case cases[] = {
        {"/Skins/2/Id", 3, "/Skins/2/Id", "the id 3 is taken by /Skins/1 too"},
        {"/Skins", noSkinZero, "/Skins", "no skin has Id 0"},
        {"/Backgrounds/0/Id", 2, "/Backgrounds/1/Id", "the id 2 is taken by /Backgrounds/0"},
        {"/Skins/0/Looks", "square", "/Skins/0/Looks", "no look set is called \"square\""},
        {"/Skins/0/Prise", 10, "/Skins/0/Prise", "unknown member \"Prise\""},
        {"/Skins/0/Price", -5, "/Skins/0/Price", "0 coins or more"},
        {"/Skins/0/Price", nullptr, "/Skins/0/Price", "missing"},
        {"/Skins/0/Type", "Background", "/Skins/0/Type", "is a Skin"},
        {"/Skins/0/Name", "", "/Skins/0/Name", "give the element a name"},
        {"/Backgrounds/1/Pattern", "Zigzag", "/Backgrounds/1/Pattern", "expected a pattern"},
        {"/Backgrounds/1/PatternColour", nullptr, "/Backgrounds/1", "needs \"PatternColour\""},
        {"/Backgrounds/0/Top", "blue", "/Backgrounds/0/Top", "\"#RRGGBB\""},
        {"/Symbols/star", "F005", "/Symbols/star", "\"U+F005\""},
        {"/LookSets/1/Name", "plain", "/LookSets/1", "a second look set is called \"plain\""},
        {"/LookSets/1/Shape", "Cube", "/LookSets/1/Shape", "figure shape"},
        {"/LookSets/1/Looks/Unknown", nullptr, "/LookSets/1/Looks", "the look of Unknown is missing"},
        {"/LookSets/1/Looks/None", {{"Body", "#000000"}}, "/LookSets/1/Looks/None", "not a category"},
        {"/LookSets/1/Looks/Group2/Symbol", "heart", "/LookSets/1/Looks/Group2/Symbol",
         "Group2 shows the same symbol as Group1"},
        {"/LookSets/1/Looks/Group3/Symbol", "rocket", "/LookSets/1/Looks/Group3/Symbol",
         "unknown symbol \"rocket\""},
        {"/LookSets/1/Looks/Group3/Accent", nullptr, "/LookSets/1/Looks/Group3/Accent", "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pointer);
        // Each case starts from the unchanged fixture; otherwise the faults of earlier cases would
        // pile up and the first of them would be reported every time.
        nlohmann::json json = FixtureJson();
        const nlohmann::json::json_pointer at(c.Pointer);
        // A member can be removed only through its parent. Assigning null would leave it present
        // with a null value, which is a different input from a missing member.
        if (c.Value.is_null())
            json[at.parent_pointer()].erase(at.back());
        else
            json[at] = c.Value;
        try {
            // Strict, as the validator reads: the game itself ignores an unknown member.
            ShopContentLoader::Parse(json.dump(), "shop.json", kShopFixtures, ContentReadOptions::Strict());
            // Reached only when Parse threw nothing. An exception of another type passes the
            // handler below and is reported by GoogleTest as a failure.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "shop.json");
            EXPECT_EQ(e.Path(), c.Path) << e.what();
            // Looks for a part of the message, so the rest of the wording may change without
            // breaking the case.
            EXPECT_NE(e.Fault().find(c.Fault), std::string::npos) << e.what();
        }
    }
}

TEST(ShopContentLoader, AFaultInALookSetFileNamesThatFile) {
    struct Case {
        const char* File;
        const char* Path;
        const char* Fault;
    };
    // Paths count from the root of the look set file, not from the catalogue that names it. A file
    // that does not exist has no place inside it to point at, so its path is empty.
    const Case cases[] = {
        {"looks/broken.json", "/Looks/Group4/Body", "\"#RRGGBB\""},
        {"looks/absent.json", "", "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        nlohmann::json json = FixtureJson();
        // An entry of LookSets is either an object written in place or the name of a file,
        // resolved against the directory given to Parse.
        json["LookSets"][0] = c.File;
        try {
            ShopContentLoader::Parse(json.dump(), "shop.json", kShopFixtures);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // Compared as paths, that is component by component, so the way the loader joined
            // directory and name does not matter.
            EXPECT_EQ(std::filesystem::path(e.File()), kShopFixtures / c.File);
            EXPECT_EQ(e.Path(), c.Path) << e.what();
            EXPECT_NE(e.Fault().find(c.Fault), std::string::npos) << e.what();
        }
    }
}

TEST(ShopContentLoader, GameSettingsNameTheirCharacterBundlesByLookSet) {
    ContentLoader loader(kFixtures);
    const auto settings = loader.LoadGameSettings("shop/game_bundles.json");
    ASSERT_TRUE(settings->BasicCharacterTemplateBundle && settings->FatCharacterTemplateBundle);
    const auto& basic = settings->BasicCharacterTemplateBundle->Templates;
    // One template for each of the twelve groups and one for Unknown, which comes last.
    ASSERT_EQ(basic.size(), 13u);
    EXPECT_EQ(basic.front(), (CharacterTemplate{Category::Group1, "plain/Group1"}));
    EXPECT_EQ(basic.back(), (CharacterTemplate{Category::Unknown, "plain/Unknown"}));
    // The fat bundle names another look set than the basic one, which shows that the two members
    // are read separately.
    EXPECT_EQ(settings->FatCharacterTemplateBundle->GetTemplate(Category::Group12).Prefab, "round/Group12");

    // A slash parts look set and category in a look's name, as in round/Group12, so a bundle name
    // that holds one is refused and reported at its own member.
    try {
        loader.LoadGameSettings("shop/game_bundle_path.json");
        ADD_FAILURE() << "accepted a look set name with a \"/\"";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Path(), "/BasicCharacterTemplateBundle") << e.what();
    }
}

}  // namespace
}  // namespace Halvex::Core
