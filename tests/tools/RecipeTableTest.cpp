// The recipe table: the shape of the shipped catalogues, which the game and the levels to come rely on.

#include <gtest/gtest.h>

#include <set>

#include "tools/content/LevelGenerator.h"
#include "tools/content/RecipeTable.h"

namespace Halvex::ContentTool {
namespace {

TEST(RecipeTable, CataloguesHaveTheirSizesAndValidRows) {
    EXPECT_GE(RecipeTable::Default().size(), 100u);
    EXPECT_GE(RecipeTable::Bonus().size(), 20u);
    std::set<std::string> names;
    for (const LevelRecipe& r : RecipeTable::All()) {
        EXPECT_NO_THROW(LevelGenerator::Check(r)) << r.Name;
        EXPECT_TRUE(names.insert(r.Name).second) << r.Name << " twice";
        ASSERT_NE(RecipeTable::Find(r.Name), nullptr) << r.Name;
        if (r.Index >= 0)
            EXPECT_EQ(r.Name, r.Folder() + "-" + r.FileName().substr(0, 3));
        else  // a fixed level, in tutorial/<kind>.json
            EXPECT_EQ(r.Folder() + "/" + r.FileName(),
                      "tutorial/" + r.Name.substr(0, r.Name.find('-')) + ".json");
    }
    EXPECT_EQ(RecipeTable::Find("default-001")->FileName(), "001.json");
    EXPECT_EQ(RecipeTable::Find("bonus-020")->Folder(), "bonus");
    EXPECT_EQ(RecipeTable::Find("default-000"), nullptr);
}

// Duels are drawn at random from their catalogue, so every one is a duel, and the tutorial duel
// stands apart from it.
TEST(RecipeTable, TheDuelCatalogueAndItsTutorial) {
    EXPECT_GE(RecipeTable::Duel().size(), 20u);
    for (const LevelRecipe& r : RecipeTable::Duel()) {
        EXPECT_TRUE(r.Duel) << r.Name;
        EXPECT_EQ(r.Sequence, Core::LevelSequenceName::PvP) << r.Name;
        EXPECT_EQ(r.Folder(), "duel") << r.Name;
    }
    const LevelRecipe& tutorial = RecipeTable::DuelTutorial();
    EXPECT_TRUE(tutorial.Duel);
    EXPECT_EQ(RecipeTable::Find("duel-tutorial"), &tutorial);
    EXPECT_EQ(tutorial.Folder() + "/" + tutorial.FileName(), "tutorial/duel.json");
}

// Every fifth level is a special one: 005, 015, …, 095 are towers of 3 to 12 floors, 010, 020, …,
// 100 chest levels; nothing is a stand-in any more.
TEST(RecipeTable, EveryFifthMainLineLevelIsATowerOrAChestLevel) {
    const auto& rows = RecipeTable::Default();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Tower, i % 10 == 4) << rows[i].Name;
        EXPECT_EQ(rows[i].Chest, i % 10 == 9) << rows[i].Name;
        EXPECT_FALSE(rows[i].Placeholder) << rows[i].Name;
        if (rows[i].Tower) {
            EXPECT_EQ(rows[i].Floors, 3 + static_cast<int>(i / 10)) << rows[i].Name;
        }
    }
    for (const LevelRecipe& r : RecipeTable::Bonus()) EXPECT_FALSE(r.Placeholder) << r.Name;
}

// The first levels are tiny, and each feature first appears alone on a level that teaches it.
TEST(RecipeTable, MainLineIntroducesOneIdeaAtATime) {
    const auto& rows = RecipeTable::Default();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LE(rows[i].Floors, 3) << rows[i].Name;
        EXPECT_LE(rows[i].PlacesPerPart, 3) << rows[i].Name;
    }
    auto features = [](const LevelRecipe& r) {
        return std::vector<bool>{r.FatCharacters > 0, r.HiddenCharacters > 0, r.ClosedPlaces > 0,
                                 r.TimeFactor > 0, r.Side == Core::ElevatorSide::Center};
    };
    std::vector<bool> seen(5, false);
    for (const LevelRecipe& r : rows) {
        const auto f = features(r);
        int fresh = 0, total = 0;
        for (size_t k = 0; k < f.size(); ++k) {
            total += f[k];
            fresh += f[k] && !seen[k];
        }
        if (fresh > 0) {
            EXPECT_EQ(total, 1) << r.Name << " brings in a feature alongside another";
            EXPECT_FALSE(r.Teaches.empty()) << r.Name << " brings in a feature: say what it teaches";
        }
        for (size_t k = 0; k < f.size(); ++k) seen[k] = seen[k] || f[k];
    }
    EXPECT_EQ(seen, std::vector<bool>(5, true)) << "every feature appears in the main line";
}

}  // namespace
}  // namespace Halvex::ContentTool
