// Dressing a level in the selected shop skin, and the backdrop showing the selected background.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/core/board/Character.h"
#include "game/flow/content/Background.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/CharacterView.h"
#include "game/flow/content/ContentLoader.h"
#include "support/TestBoard.h"

namespace Halvex::Core {
namespace {

using Liftwell::Testing::TestBoard;

// Makes a catalogue entry whose bundle follows from the look set name alone, so Group2 of "neon"
// becomes "neon/Group2" and no content file is read.
ShopElement Skin(int32_t id, const std::string& looks) {
    ShopElement skin;
    skin.Id = id;
    skin.Name = looks;
    skin.TemplateBundle = ContentLoader::LookSetBundle(looks);
    return skin;
}

// Builds a small board, selects a skin in the shop record and compares the look names the
// characters end up showing.
class ShopDressing : public ::testing::Test {
protected:
    // One thin character on the floor, a fat one beside it, a hidden one in the cabin; each in its
    // template's look, as the level builder leaves them.
    void BuildBoard(LevelType type) {
        // Replaces the board of an earlier call, so a test can build one level kind after another
        // without carrying over looks or selections.
        _board = std::make_unique<TestBoard>();
        TestBoard& b = *_board;
        b.LevelSettings.Type = type;
        // Ids 0 and 4 are the whole catalogue; the test with skin 9 relies on that gap.
        b.Shop->Skins = {Skin(0, "classic"), Skin(4, "neon")};
        b.AddFloor(Category::Group1, {"G2 F3 F3"});
        b.SetCabin("U1 . .");
        b.Build();
        for (Character* c : b.Characters) {
            auto& look = c->GetNode().AddComponent<CharacterCategoryTemplate>();
            // Size 2 marks the fat character, the one written F3 F3 on the floor. It gets a bundle
            // of its own, so the results show whether dressing touched it.
            look.SetTemplateBundle(ContentLoader::LookSetBundle(c->Size() == 2 ? "fat" : "classic"));
            look.UpdateTemplate();
        }
    }

    // Gives an empty string when the character has no template component or no view, so a missing
    // look turns up as a mismatch in the compared list instead of a crash.
    static std::string Shown(const Character* c) {
        auto* look = c->GetNode().GetComponent<CharacterCategoryTemplate>();
        if (!look || !look->View()) return "";
        return look->View()->GetComponent<CharacterView>()->Prefab;
    }

    // Keeps the order of the board's characters, which the expected lists follow: thin, fat,
    // hidden.
    std::vector<std::string> AllShown() const {
        std::vector<std::string> shown;
        for (const Character* c : _board->Characters) shown.push_back(Shown(c));
        return shown;
    }

    // The selection has to be stored first, because UpdateCharacterTemplates dresses the level in
    // whichever skin is selected when it runs.
    void Dress(int32_t skinId) {
        _board->ShopRecord->SetCurrentSkinId(skinId);
        _board->Level->UpdateCharacterTemplates();
    }

    std::unique_ptr<TestBoard> _board;
};

TEST_F(ShopDressing, APlainLevelDressesItsThinCharactersInTheSelectedSkin) {
    BuildBoard(LevelType::Simple);
    Dress(4);
    // The fat character keeps its template look even here. The hidden one changes skin but still
    // shows Unknown, so dressing does not give its category away.
    EXPECT_EQ(AllShown(), (std::vector<std::string>{"neon/Group2", "fat/Group3", "neon/Unknown"}));
    // The new look replaces the old one: one visible view each.
    for (Character* c : _board->Characters) {
        int visible = 0;
        // Inactive children are passed over, so a replaced view may stay attached as long as it is
        // switched off.
        for (const auto& child : c->GetNode().Children())
            if (child->ActiveSelf() && child->GetComponent<CharacterView>()) ++visible;
        EXPECT_EQ(visible, 1) << c->GetNode().Name();
    }
}

TEST_F(ShopDressing, OtherLevelKindsKeepTheirTemplateLooks) {
    // The same skin and characters as in the plain level, so the level type alone accounts for the
    // different outcome.
    for (LevelType type : {LevelType::Bonus, LevelType::Tower, LevelType::Chest, LevelType::Duel}) {
        SCOPED_TRACE(ToString(type));
        BuildBoard(type);
        Dress(4);
        EXPECT_EQ(AllShown(), (std::vector<std::string>{"classic/Group2", "fat/Group3", "classic/Unknown"}));
    }
}

TEST_F(ShopDressing, ASelectedSkinTheCatalogueLacksLeavesTheLooksAndSaysWhy) {
    BuildBoard(LevelType::Simple);
    // Set up after the board is built and before dressing, so the captured error comes from Dress.
    Engine::CaptureLog log;
    Dress(9);
    EXPECT_EQ(AllShown(), (std::vector<std::string>{"classic/Group2", "fat/Group3", "classic/Unknown"}));
    EXPECT_TRUE(log.Contains("the selected skin 9", Engine::LogLevel::Error));
}

// Supplies a catalogue of two backgrounds, ids 0 and 2, and a shop record over it.
class ShopBackdrop : public ::testing::Test {
protected:
    ShopBackdrop() {
        ShopElement morning;
        morning.Id = 0;
        morning.Name = "Morning";
        morning.Type = ShopElementType::Background;
        morning.BackgroundSprite =
            ShopBackgroundLook{glm::vec3(0.5f), glm::vec3(1.0f), BackgroundPattern::Clouds, glm::vec3(1.0f)};
        // Copied from morning to take over the Background type; id, name and sprite are then
        // replaced.
        ShopElement night = morning;
        night.Id = 2;
        night.Name = "Night";
        night.BackgroundSprite = ShopBackgroundLook{glm::vec3(0.0f), glm::vec3(0.2f),
                                                    BackgroundPattern::Stars, glm::vec3(1.0f, 1.0f, 0.6f)};
        _settings->Backgrounds = {morning, night};
    }

    Engine::World _world;
    // Must come before _shop, which is built from it. The constructor body adds the backgrounds
    // later, and _shop sees them because it refers to this same object.
    std::shared_ptr<ShopSettings> _settings = std::make_shared<ShopSettings>();
    ShopStorer _shop{_settings};
};

TEST_F(ShopBackdrop, ShowsTheSelectedBackgroundOrNothingForAnIdTheCatalogueLacks) {
    Engine::Node& node = _world.CreateNode("Backdrop");
    auto& backdrop = node.AddComponent<Background>();
    Engine::Container container;
    // The fixture's own record is registered, so a selection made on _shop later in the test
    // reaches the component without another injection.
    container.RegisterInstance<ShopStorer>(_shop);
    container.RegisterInstance<ShopSettings>(*_settings);
    container.InjectTree(node);

    // Nothing has been selected yet, so the record's default id 0 applies and the morning clouds
    // appear.
    backdrop.UpdateView();
    ASSERT_TRUE(backdrop.Look());
    EXPECT_EQ(backdrop.Look()->Pattern, BackgroundPattern::Clouds);

    // Changing the record does not redraw by itself in this test; the view is compared after the
    // next UpdateView.
    _shop.SetCurrentBackgroundId(2);
    backdrop.UpdateView();
    ASSERT_TRUE(backdrop.Shown());
    EXPECT_EQ(backdrop.Shown()->Name, "Night");
    EXPECT_EQ(*backdrop.Look(), *_settings->Backgrounds[1].BackgroundSprite);

    _shop.SetCurrentBackgroundId(7);
    backdrop.UpdateView();
    // The night background must not linger after an unknown id: both the element and its look are
    // gone.
    EXPECT_FALSE(backdrop.Shown());
    EXPECT_EQ(backdrop.Look(), nullptr);
}

TEST_F(ShopBackdrop, UpdatingBeforeInjectionSaysHowToFixIt) {
    // The node is deliberately left out of any container, so the component has neither record nor
    // catalogue when it is updated.
    auto& backdrop = _world.CreateNode("Backdrop").AddComponent<Background>();
    Engine::CaptureLog log;
    backdrop.UpdateView();
    EXPECT_FALSE(backdrop.Shown());
    EXPECT_TRUE(log.Contains("before Initialize", Engine::LogLevel::Error));
}

}  // namespace
}  // namespace Halvex::Core
