// Checks the shop the game ships: the catalogue loads, every skin can dress every character a
// level can show, each skin tells its categories apart by symbol as well as by colour, and the
// character bundles of the game settings name looks the renderer knows.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/shop/ShopContentLoader.h"

namespace Halvex::Core {
namespace {

const std::filesystem::path kShopContent = LIFTWELL_CONTENT_DIR;

// Builds the values 0 to kCategoryGroupCount - 1 and adds Unknown for hidden characters. The tests
// below count on twelve groups, which makes thirteen entries, so a change to the group count also
// changes their literal 12 and 13.
std::vector<Category> LevelCategories() {
    std::vector<Category> categories;
    for (int v = 0; v < kCategoryGroupCount; ++v) categories.push_back(static_cast<Category>(v));
    categories.push_back(Category::Unknown);
    return categories;
}

// The content is loaded once for the suite and shared, so tests must only read it. The look
// pointers that LooksOf returns point into this shared content and are valid until
// TearDownTestSuite replaces it.
class ShopShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _content = ShopContentLoader::Load(kShopContent); }
    static void TearDownTestSuite() { _content = {}; }

    // The look every category of a bundle shows; fails the test for a category without one.
    static std::map<Category, const CharacterLook*> LooksOf(const CharacterTemplateBundle& bundle) {
        // Goes from category to template name to look. A name without a look fails the test but
        // does not stop the loop, so one run reports every gap. The category is then left out of
        // the map, which is why callers check the size before they index it.
        std::map<Category, const CharacterLook*> looks;
        for (Category category : LevelCategories()) {
            const std::string name = bundle.GetTemplate(category).Prefab;
            const CharacterLook* look = _content.Looks->Find(name);
            EXPECT_TRUE(look) << ToString(category) << " shows \"" << name << "\", which no look set has";
            if (look) looks[category] = look;
        }
        return looks;
    }

    static ShopContent _content;
};

ShopContent ShopShippedContent::_content;

TEST_F(ShopShippedContent, TheCatalogueHasEnoughToSellAndStartsEveryPlayerWithTheFirstElements) {
    const ShopSettings& shop = *_content.Settings;
    EXPECT_GE(shop.Skins.size(), 6u);
    EXPECT_GE(shop.Backgrounds.size(), 8u);
    // Id 0 is the element a player begins with in both lists. The pointer is asserted first
    // because the lines after it dereference it.
    for (const ShopElement* first : {shop.FindSkin(0), shop.FindBackground(0)}) {
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->IsOpen) << first->Name;
        EXPECT_FALSE(first->RewardedOnly) << first->Name;
    }
    EXPECT_EQ(shop.Skins.front().Id, 0) << "the classic skin comes first";
    int rewarded = 0;
    for (const auto* list : {&shop.Skins, &shop.Backgrounds})
        for (const ShopElement& e : *list) {
            SCOPED_TRACE(e.Name);
            if (e.RewardedOnly) ++rewarded;
            // 20-30 coins a level and 150 a bonus level: between ten and a hundred levels of saving.
            if (e.Id != 0 && !e.RewardedOnly) {
                // The lower bound is ten levels at 30 coins each, and the upper bound is a hundred
                // levels at 25 each. The starting elements and those marked RewardedOnly are left
                // out of the price check.
                EXPECT_GE(e.Price, 300);
                EXPECT_LE(e.Price, 2500);
            }
            // Compares two truth values, so it fails in both directions: for a background without
            // a sprite and for a skin that has one.
            EXPECT_EQ(e.Type == ShopElementType::Background, e.BackgroundSprite.has_value());
        }
    EXPECT_GE(rewarded, 2);
}

TEST_F(ShopShippedContent, EverySkinDressesEveryCategoryALevelCanShow) {
    for (const ShopElement& skin : _content.Settings->Skins) {
        SCOPED_TRACE(skin.Name);
        ASSERT_TRUE(skin.TemplateBundle);
        EXPECT_EQ(LooksOf(*skin.TemplateBundle).size(), LevelCategories().size());
    }
}

TEST_F(ShopShippedContent, EachSkinShowsTwelveDistinctSymbolsAndAGreyQuestionMarkForHidden) {
    for (const ShopElement& skin : _content.Settings->Skins) {
        SCOPED_TRACE(skin.Name);
        auto looks = LooksOf(*skin.TemplateBundle);
        // This has to stop the test on a short map: operator[] below would insert a null pointer
        // for a missing category, and the next step would dereference it.
        ASSERT_EQ(looks.size(), 13u);
        std::set<uint32_t> glyphs;
        // A set drops duplicates, so twelve entries are left only if no two groups share a symbol.
        for (int v = 0; v < kCategoryGroupCount; ++v) glyphs.insert(looks[static_cast<Category>(v)]->Glyph);
        EXPECT_EQ(glyphs.size(), 12u);
        const CharacterLook& hidden = *looks[Category::Unknown];
        EXPECT_EQ(hidden.Glyph, 0xF128u) << "a hidden character shows \"?\"";
        EXPECT_FALSE(glyphs.count(hidden.Glyph));
        // Grey means exactly equal red, green and blue; a slight tint fails.
        EXPECT_TRUE(hidden.Body.r == hidden.Body.g && hidden.Body.g == hidden.Body.b)
            << "a hidden character is grey";
    }
}

TEST_F(ShopShippedContent, EachSkinsColoursAreClearlyApart) {
    for (const ShopElement& skin : _content.Settings->Skins) {
        SCOPED_TRACE(skin.Name);
        auto looks = LooksOf(*skin.TemplateBundle);
        // Starting b just after a visits each pair once and never compares a look with itself.
        // Thirteen looks make 78 pairs, the hidden one included. Two bodies that differ in a
        // single channel must differ there by at least 0.15.
        for (auto a = looks.begin(); a != looks.end(); ++a)
            for (auto b = std::next(a); b != looks.end(); ++b)
                EXPECT_GE(glm::distance(a->second->Body, b->second->Body), 0.15f)
                    << ToString(a->first) << " and " << ToString(b->first) << " look alike";
    }
}

TEST_F(ShopShippedContent, TheClassicSkinIsStickmenAndTheOthersAreOtherFigures) {
    const ShopSettings& shop = *_content.Settings;
    for (const ShopElement& skin : shop.Skins) {
        SCOPED_TRACE(skin.Name);
        std::set<FigureShape> shapes;
        // The set reduces all looks of a skin to the shapes it uses. The classic skin must use
        // Stickman and nothing else, while one Stickman look is enough to fail another skin.
        for (const auto& [category, look] : LooksOf(*skin.TemplateBundle)) shapes.insert(look->Shape);
        if (skin.Id == 0)
            EXPECT_EQ(shapes, std::set<FigureShape>{FigureShape::Stickman});
        else
            EXPECT_FALSE(shapes.count(FigureShape::Stickman)) << "a skin should change more than the colours";
    }
}

TEST_F(ShopShippedContent, GameSettingsDressThinAndFatCharactersAlikeInTheClassicLooks) {
    ContentLoader loader;
    const auto settings = loader.LoadGameSettings();
    ASSERT_TRUE(settings->BasicCharacterTemplateBundle && settings->FatCharacterTemplateBundle);
    auto classic = LooksOf(*_content.Settings->GetSkinById(0).TemplateBundle);
    auto basic = LooksOf(*settings->BasicCharacterTemplateBundle);
    auto fat = LooksOf(*settings->FatCharacterTemplateBundle);
    ASSERT_EQ(basic.size(), 13u);
    ASSERT_EQ(fat.size(), 13u);
    for (Category category : LevelCategories()) {
        SCOPED_TRACE(ToString(category));
        // Compares pointers into the shared look set, so the thin bundle must name the very same
        // look as the classic skin, not merely a similar one. The fat looks may be separate
        // entries and are compared by symbol, body colour and shape instead.
        EXPECT_EQ(basic[category], classic[category]) << "the template look is the classic skin";
        // A fat Group3 must read as Group3 beside a thin one.
        EXPECT_EQ(fat[category]->Glyph, classic[category]->Glyph);
        EXPECT_EQ(fat[category]->Body, classic[category]->Body);
        EXPECT_EQ(fat[category]->Shape, FigureShape::Stickman);
    }
}

TEST_F(ShopShippedContent, EverySymbolIsAFontAwesomeGlyph) {
    // The list of valid symbols comes from the stylesheet of the installed font package. On a
    // machine without it the test is skipped, not failed.
    const std::filesystem::path css = "/usr/share/fonts-font-awesome/css/font-awesome.css";
    std::ifstream in(css);
    if (!in) GTEST_SKIP() << css << " is missing; install fonts-font-awesome";
    std::stringstream text;
    text << in.rdbuf();
    std::set<uint32_t> glyphs;
    const std::string all = text.str();
    // Captures the four hex digits of each content rule; the digits f128, for example, become
    // 0xF128 when read in base 16 below.
    const std::regex content(R"re(content:\s*"\\([0-9a-fA-F]{4})")re");
    // The iterator keeps references to the text and the pattern, so both are named variables that
    // outlive the loop.
    for (auto it = std::sregex_iterator(all.begin(), all.end(), content); it != std::sregex_iterator(); ++it)
        glyphs.insert(static_cast<uint32_t>(std::stoul((*it)[1].str(), nullptr, 16)));
    // An empty set means the pattern matched nothing in the stylesheet. Stopping here reports that
    // once instead of blaming every look.
    ASSERT_FALSE(glyphs.empty());
    // Walks the look set itself, not the bundles, so a look that no skin names is checked too.
    for (const auto& [name, look] : _content.Looks->Looks())
        EXPECT_TRUE(glyphs.count(look.Glyph))
            << name << " shows U+" << std::hex << look.Glyph << ", which Font Awesome 4.7 does not have";
}

}  // namespace
}  // namespace Halvex::Core
