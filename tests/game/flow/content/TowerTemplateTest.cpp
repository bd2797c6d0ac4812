// Tower level files: a sound one is read and built; broken ones are refused at the place that is
// wrong, with what to do about it.

#include <gtest/gtest.h>

#include <functional>

#include "game/core/special/TowerLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "support/TowerTemplate.h"

using namespace Halvex::Core;
using Json = nlohmann::ordered_json;
using Liftwell::Testing::TowerTemplate;

namespace {

// The player, a cabin of two places, floor 1 with enemies 3 and 7, floor 2 with a gunner of 2.
Json Sound() {
    // Characters are numbered player, 3, 7, gunner, that is 0 to 3. The edits in the broken cases
    // below address characters by these indices, so a change to the enemies here shifts what those
    // cases break.
    return TowerTemplate{5, "Melee", {{"3", "7"}, {"2g"}}, 3}.Json();
}

TEST(TowerTemplate, ASoundTowerIsReadAndBuiltAsATowerLevel) {
    const LevelSettings read = ContentLoader::ParseLevel(Sound().dump(), "tower.json");
    EXPECT_EQ(read.Type, LevelType::Tower);
    ASSERT_EQ(read.Prefab.Characters.size(), 4u);
    EXPECT_EQ(read.Prefab.Characters[0].Kind, CharacterKind::ArmedPlayer);
    EXPECT_EQ(read.Prefab.Characters[3].Weapon, WeaponKind::Gun);
    EXPECT_EQ(read.Prefab.Characters[2].Level, 7);

    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    LevelSettings settings = read;
    // Build hands back a reference, so the cast goes through its address: a level of another class
    // then gives null and a failed check instead of a thrown bad_cast.
    EXPECT_NE(dynamic_cast<TowerLevel*>(&stage.Build(settings)), nullptr);
}

// One way to spoil the sound tower. Path must equal the error's path in full, while Fault is only
// a fragment that its message has to contain.
struct BadTower {
    const char* Name;
    std::function<void(Json&)> Break;
    const char* Path;
    const char* Fault;
};

TEST(TowerTemplate, BrokenTowersAreRefusedWhereTheyAreWrong) {
    const BadTower cases[] = {
        {"no armed player on the first floor",
         [](Json& j) {
             // The player moves to floor 2 instead of vanishing, so the level still has exactly
             // one. The refusal then points at the place where the player stands, not at the
             // character list as in the two players case.
             auto& floors = j["Template"]["floors"];
             floors[0]["parts"][0]["places"][0]["character"] = nullptr;
             floors[2]["parts"][0]["places"][2]["character"] = 0;
         },
         "/Template/floors/2/parts/0/places/2/character", "floor 2 holds the ArmedPlayer"},
        {"an enemy on the first floor",
         [](Json& j) {
             // Character 3 is taken off floor 2 before it is put beside the player, so it never
             // stands in two places and the wrong floor is the fault under test.
             auto& floors = j["Template"]["floors"];
             floors[2]["parts"][0]["places"][0]["character"] = nullptr;
             floors[0]["parts"][0]["places"][1]["character"] = 3;
         },
         "/Template/floors/0/parts/0/places/1/character", "an enemy stands on the first floor"},
        {"no free cabin place",
         [](Json& j) {
             // With all places closed no single one is to blame, so the expected path ends at the
             // array and carries no index.
             for (auto& p : j["Template"]["elevators"][0]["places"]) p["closed"] = true;
         },
         "/Template/elevators/0/places", "a tower cabin needs a free open place for the player"},
        {"an unknown weapon", [](Json& j) { j["Template"]["characters"][1]["weapon"] = "Laser"; },
         "/Template/characters/1/weapon", "\"Laser\""},
        {"an enemy without a weapon", [](Json& j) { j["Template"]["characters"][2].erase("weapon"); },
         "/Template/characters/2", "carries no weapon"},
        {"a plain character on a tower", [](Json& j) { j["Template"]["characters"][3]["kind"] = "Simple"; },
         "/Template/characters/3/kind", "holds only ArmedPlayer and ArmedEnemy characters"},
        {"two players", [](Json& j) { j["Template"]["characters"][1]["kind"] = "ArmedPlayer"; },
         "/Template/characters", "exactly one ArmedPlayer, not 2"},
        {"a plain cabin", [](Json& j) { j["Template"]["elevators"][0]["kind"] = "Simple"; },
         "/Template/elevators/0/kind", "cabin is of kind Tower, not Simple"},
        {"a rider in the cabin",
         [](Json& j) {
             j["Template"]["floors"][2]["parts"][0]["places"][0]["character"] = nullptr;
             j["Template"]["elevators"][0]["places"][1]["character"] = 3;
         },
         "/Template/elevators/0/places/1/character", "a tower cabin starts empty"},
    };
    for (const BadTower& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case edits a fresh copy; a shared one would carry the damage of earlier cases into
        // later ones.
        Json j = Sound();
        c.Break(j);
        try {
            ContentLoader::ParseLevel(j.dump(), "tower.json");
            // Reached only when ParseLevel returns without throwing. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Path(), c.Path) << e.what();
            EXPECT_NE(e.Fault().find(c.Fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
