// Chest level files: a sound one is read and built; broken ones are refused at the place that is
// wrong, with what to do about it.

#include <gtest/gtest.h>

#include <functional>

#include "game/core/special/ChestLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "support/ChestTemplate.h"

using namespace Halvex::Core;
using Json = nlohmann::ordered_json;
using Liftwell::Testing::ChestTemplate;

namespace {

// The bearer with a Group3 key, floor 1 with a Group3 chest handing over Group5 and a Group5
// chest, floor 2 with a Group5 chest.
Json Sound() {
    // In "3>5:20" the chest's lock is Group3, the key it hands over is Group5 and its reward is 20
    // money. The characters are numbered in order: 0 is the bearer, 1 and 2 are the chests on
    // floor 1, and 3 is the chest on floor 2. The broken cases below address them by these
    // numbers, so a change here shifts them all.
    return ChestTemplate{3, {{"3>5:20", "5"}, {"5"}}, 3}.Json();
}

TEST(ChestTemplate, ASoundChestLevelIsReadAndBuiltAsAChestLevel) {
    // The JSON is turned into text first, so the loader's own parsing is tested as well.
    const LevelSettings read = ContentLoader::ParseLevel(Sound().dump(), "chest.json");
    EXPECT_EQ(read.Type, LevelType::Chest);
    // One bearer and three chests.
    ASSERT_EQ(read.Prefab.Characters.size(), 4u);
    EXPECT_EQ(read.Prefab.Characters[0].Kind, CharacterKind::ChestPlayer);
    EXPECT_EQ(read.Prefab.Characters[1].NextCategory, Category::Group5);
    EXPECT_EQ(read.Prefab.Characters[1].Reward, (Reward{RewardType::Money, 20}));
    // This chest was written as plain "5", with no key to hand over, and that is read as Unknown.
    EXPECT_EQ(read.Prefab.Characters[2].NextCategory, Category::Unknown);

    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    // A copy that is not const goes to the stage, and the settings as read stay unchanged.
    LevelSettings settings = read;
    EXPECT_NE(dynamic_cast<ChestLevel*>(&stage.Build(settings)), nullptr);
}

// Break spoils a sound level in place. Path is the beginning of the expected place and Fault is a
// piece of the expected message, so neither has to be complete.
struct BadChest {
    const char* Name;
    std::function<void(Json&)> Break;
    const char* Path;
    const char* Fault;
};

TEST(ChestTemplate, BrokenChestLevelsAreRefusedWhereTheyAreWrong) {
    const BadChest cases[] = {
        {"the bearer on an upper floor",
         [](Json& j) {
             // The bearer's old place is emptied before he is put on floor 2. Otherwise he would
             // stand in two places and the level would have a second fault, which might be
             // reported first.
             auto& floors = j["Template"]["floors"];
             floors[0]["parts"][0]["places"][0]["character"] = nullptr;
             floors[2]["parts"][0]["places"][2]["character"] = 0;
         },
         "/Template/floors/2/parts/0/places/2/character", "floor 2 holds the ChestPlayer"},
        {"a chest on the first floor",
         [](Json& j) {
             // The chest is moved, not copied: its place on floor 2 is cleared before it is set
             // down on the first floor.
             auto& floors = j["Template"]["floors"];
             floors[2]["parts"][0]["places"][0]["character"] = nullptr;
             floors[0]["parts"][0]["places"][1]["character"] = 3;
         },
         "/Template/floors/0/parts/0/places/1/character", "a chest stands on the first floor"},
        {"no free cabin place",
         [](Json& j) {
             // Every place is closed, because a single open one left free would still hold the
             // bearer.
             for (auto& p : j["Template"]["elevators"][0]["places"]) p["closed"] = true;
         },
         "/Template/elevators/0/places", "a chest cabin needs a free open place for the bearer"},
        {"an armed enemy among the chests",
         [](Json& j) { j["Template"]["characters"][3]["kind"] = "ArmedEnemy"; },
         "/Template/characters/3/kind", "holds only a ChestPlayer and Chest characters"},
        {"two bearers", [](Json& j) { j["Template"]["characters"][1]["kind"] = "ChestPlayer"; },
         "/Template/characters", "exactly one ChestPlayer, not 2"},
        {"a tower cabin", [](Json& j) { j["Template"]["elevators"][0]["kind"] = "Tower"; },
         "/Template/elevators/0/kind", "cabin is of kind Chest, not Tower"},
        {"a hidden lock",
         [](Json& j) {
             j["Template"]["characters"][2]["category"] = "Unknown";
             j["Template"]["characters"][2]["previousCategory"] = "Group5";
         },
         "/Template/characters/2/category", "a chest is of category Unknown"},
        {"a key of no category", [](Json& j) { j["Template"]["characters"][1]["nextCategory"] = "None"; },
         "/Template/characters/1/nextCategory", "or Unknown for none; not None"},
        {"an unknown next key", [](Json& j) { j["Template"]["characters"][1]["nextCategory"] = "Gold"; },
         "/Template/characters/1/nextCategory", "\"Gold\""},
        {"an empty chest", [](Json& j) { j["Template"]["characters"][2].erase("reward"); },
         "/Template/characters/2", "a chest holds a reward"},
        {"a negative reward", [](Json& j) { j["Template"]["characters"][2]["reward"]["Value"] = -5; },
         "/Template/characters/2/reward/Value", "takes from the player"},
        {"a fat chest", [](Json& j) { j["Template"]["characters"][3]["size"] = 2; }, "/Template/characters/3",
         "has size 2 but stands on 1 places"},
        {"a rider in the cabin",
         [](Json& j) {
             // Chest 3 leaves floor 2 before it enters the cabin, so the occupied cabin is the one
             // thing wrong.
             j["Template"]["floors"][2]["parts"][0]["places"][0]["character"] = nullptr;
             j["Template"]["elevators"][0]["places"][1]["character"] = 3;
         },
         "/Template/elevators/0/places/1/character", "a chest cabin starts empty"},
    };
    for (const BadChest& c : cases) {
        // All cases share this loop, so the trace is what names the failing one in the report.
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh sound level, so one case's damage does not reach the next.
        Json j = Sound();
        c.Break(j);
        try {
            ContentLoader::ParseLevel(j.dump(), "chest.json");
            // Reached when the loader throws nothing, which means that a broken level got through.
            // An exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // A starts-with test: for a case ending in "/places", an error reported at "/places/0"
            // would match too.
            EXPECT_EQ(e.Path().rfind(c.Path, 0), 0u) << e.what();
            EXPECT_NE(e.Fault().find(c.Fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
