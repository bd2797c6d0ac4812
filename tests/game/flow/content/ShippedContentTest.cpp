// Checks every level the game ships: it loads, its summary fields agree with its board, no floor
// starts complete, the board can be sorted (each floor's category has as many characters as the
// floor has places) and its recorded solution fits its move budget.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/flow/content/ContentLoader.h"

namespace Halvex::Core {
namespace {

const std::filesystem::path kContent = LIFTWELL_CONTENT_DIR;

std::vector<std::filesystem::path> ShippedLevelFiles(const std::filesystem::path& folder = "levels") {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(kContent / folder))
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ShippedContent, GameSettingsLoadWithBothCatalogues) {
    ContentLoader loader;
    std::shared_ptr<GameSettings> settings;
    ASSERT_NO_THROW(settings = loader.LoadGameSettings()) << "content/settings/game.json is refused";
    ASSERT_TRUE(settings->DefaultLevelDatabase && settings->BonusLevelDatabase);
    EXPECT_GE(settings->DefaultLevelDatabase->Count(), 6);
    EXPECT_GE(settings->BonusLevelDatabase->Count(), 3);
    for (const auto& level : settings->DefaultLevelDatabase->Levels())
        EXPECT_EQ(level->Sequence, LevelSequenceName::Default) << level->Name;
    for (const auto& level : settings->BonusLevelDatabase->Levels()) {
        EXPECT_EQ(level->Sequence, LevelSequenceName::Bonus) << level->Name;
        EXPECT_EQ(level->Type, LevelType::Bonus) << level->Name;
    }

    // Every default and bonus level file is in its catalogue: none is left behind by accident.
    const std::pair<const char*, const LevelDatabase*> catalogues[] = {
        {"levels/default", settings->DefaultLevelDatabase.get()},
        {"levels/bonus", settings->BonusLevelDatabase.get()}};
    for (const auto& [folder, db] : catalogues) {
        std::set<const LevelSettings*> listed;
        for (const auto& level : db->Levels()) listed.insert(level.get());
        for (const auto& file : ShippedLevelFiles(folder))
            EXPECT_TRUE(listed.count(loader.LoadLevel(file).get())) << file << " is not in its catalogue";
    }
}

TEST(ShippedContent, EveryLevelAgreesWithItsBoard) {
    ContentLoader loader;
    const auto settings = loader.LoadGameSettings();
    const auto files = ShippedLevelFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const LevelSettings& s = *loader.LoadLevel(file);
        const LevelTemplate& t = s.Prefab;

        int fat = 0, hidden = 0, closed = 0, widest = 0;
        for (const auto& c : t.Characters) {
            fat += c.Size == 2;
            hidden += c.Category == Category::Unknown;
        }
        for (const auto& e : t.Elevators)
            for (const auto& p : e.Places) closed += p.Closed;
        EXPECT_EQ(s.TotalCharacters, static_cast<int>(t.Characters.size()));
        EXPECT_EQ(s.FatCharacters, fat);
        EXPECT_EQ(s.UnknownCharacters, hidden);
        EXPECT_EQ(s.ClosedPlacesInElevator, closed);
        EXPECT_EQ(s.ElevatorPlaces, static_cast<int>(t.Elevators[0].Places.size()));
        EXPECT_EQ(s.ElevatorSide, t.Elevators[0].Side);

        // Places and characters by category: each floor must be fillable with its own category,
        // and none may be complete before the first move.
        std::map<Category, int> placesOf, charactersOf;
        for (size_t f = 0; f < t.Floors.size(); ++f) {
            const auto& floor = t.Floors[f];
            EXPECT_FLOAT_EQ(floor.Position.y, settings->DistanceBetweenFloors * static_cast<float>(f));
            int places = 0;
            bool complete = true;
            for (const auto& part : floor.Parts) {
                places += static_cast<int>(part.Places.size());
                for (const auto& p : part.Places)
                    complete =
                        complete && p.Character && t.Characters[*p.Character].Category == floor.Category;
            }
            EXPECT_FALSE(complete) << "floor " << f << " starts complete";
            widest = std::max(widest, places);
            placesOf[floor.Category] += places;
        }
        for (const auto& c : t.Characters)
            charactersOf[c.Category == Category::Unknown ? c.PreviousCategory : c.Category] += c.Size;
        EXPECT_EQ(placesOf, charactersOf)
            << "each floor needs exactly as many characters of its category as places";
        EXPECT_EQ(s.FloorPlaces, widest);
    }
}

TEST(ShippedContent, RecordedSolutionFitsTheMoveBudget) {
    for (const auto& file : ShippedLevelFiles()) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        const nlohmann::json json = nlohmann::json::parse(in);
        ASSERT_TRUE(json.contains("Solution") && json["Solution"].is_array()) << "record the intended taps";
        const LevelSettings s = ContentLoader::ParseLevel(json.dump(), file.string());
        // A tap on the floor the cabin stands at costs no move; the cabin starts at floor 0.
        int at = 0, moves = 0;
        for (const auto& tap : json["Solution"]) {
            const int floor = tap.get<int>();
            ASSERT_TRUE(floor >= 0 && floor < s.Floors) << "tap " << floor;
            moves += floor != at;
            at = floor;
        }
        EXPECT_EQ(s.StepsToSolve, moves);
        if (s.MaxSteps != -1) {
            EXPECT_LE(moves, s.MaxSteps);
        }
    }
}

}  // namespace
}  // namespace Halvex::Core
