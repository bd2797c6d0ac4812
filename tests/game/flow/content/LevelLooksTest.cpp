// Dressing built levels: the selected skin on plain levels, the template's looks elsewhere.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "game/core/board/Character.h"
#include "game/core/board/Level.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/CharacterView.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/shop/ShopStorer.h"

using namespace Halvex::Core;

namespace {

// Gives the prefab name of the view a character currently wears, or an empty string if it has
// none. The view's node must carry a CharacterView, because that pointer is used unchecked.
std::string ViewOf(const Character& c) {
    auto* look = c.GetNode().GetComponent<CharacterCategoryTemplate>();
    return look && look->View() ? look->View()->GetComponent<CharacterView>()->Prefab : "";
}

class LevelLooks : public ::testing::Test {
protected:
    LevelLooks() : stage(AppContent::Load(ContentLoader::DefaultContentDir())) {
        // The skin is chosen before any test calls Build. GoogleTest makes a new fixture for each
        // test, so every test starts with its own stage and this selection.
        stage.AppScope().Scope().Resolve<ShopStorer>().SetCurrentSkinId(1);  // "pastel"
    }
    // Returns by value so that a test can change the level, as the Bonus test does, without
    // altering the record in the catalogue.
    LevelSettings Copy(const std::shared_ptr<LevelDatabase>& catalogue) {
        return catalogue->GetLevelByIndex(0);
    }
    LevelStage stage;
};

TEST_F(LevelLooks, APlainLevelWearsTheSelectedSkin) {
    LevelSettings level = Copy(stage.Content().Game->DefaultLevelDatabase);
    ASSERT_EQ(level.Type, LevelType::Simple);
    Level& built = stage.Build(level);
    for (Character* c : built.AllCharacters) {
        if (c->Size() == 1) {
            // rfind with position 0 can match only at the start, so a result of 0 means the name
            // begins with "pastel/".
            EXPECT_EQ(ViewOf(*c).rfind("pastel/", 0), 0u) << ViewOf(*c);
        }
    }
}

TEST_F(LevelLooks, OtherLevelKindsKeepTheirTemplateLooks) {
    LevelSettings level = Copy(stage.Content().Game->DefaultLevelDatabase);
    // Only the type differs from the test above; the pastel skin is still selected, yet the
    // classic looks have to appear.
    level.Type = LevelType::Bonus;
    Level& built = stage.Build(level);
    for (Character* c : built.AllCharacters) EXPECT_EQ(ViewOf(*c).rfind("classic/", 0), 0u) << ViewOf(*c);
}

TEST_F(LevelLooks, UpdatingTwiceLeavesOneVisibleView) {
    LevelSettings level = Copy(stage.Content().Game->DefaultLevelDatabase);
    Level& built = stage.Build(level);
    Character& c = *built.AllCharacters.front();
    auto& look = *c.GetNode().GetComponent<CharacterCategoryTemplate>();
    look.UpdateTemplate();
    look.UpdateTemplate();
    int views = 0, visible = 0;
    for (auto& child : c.GetNode().Children())
        if (child->GetComponent<CharacterView>()) {
            ++views;
            // ActiveSelf counts as 1 or 0. Build makes the first view and each update adds one,
            // hence at least 3 views with 1 visible.
            visible += child->ActiveSelf();
        }
    EXPECT_GE(views, 3);  // earlier views are hidden, not destroyed
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(look.View()->ActiveSelf(), true);
    // The character must animate the view on show; an animator left from an earlier update would
    // drive a hidden one.
    EXPECT_EQ(c.GetAnimator(), look.View()->GetComponent<Engine::Animator>());
}

}  // namespace
