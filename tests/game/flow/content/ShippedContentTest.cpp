// Checks every level the game ships: it loads, its summary fields agree with its board, no floor
// starts complete, the board can be sorted (each floor's category has as many characters as the
// floor has places), and its recorded solution fits its move budget and wins under the game's own
// exchange code.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/flow/content/ContentLoader.h"
#include "support/TestBoard.h"

namespace Halvex::Core {
namespace {

const std::filesystem::path kShippedContent = LIFTWELL_CONTENT_DIR;

std::vector<std::filesystem::path> ShippedLevelFiles(const std::filesystem::path& folder = "levels") {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(kShippedContent / folder))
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

// A shipped tower: the player alone on the first floor, at least one enemy on every other floor,
// each enemy in its floor's colours, every fighter armed and of level 1 or more.
void CheckTower(const LevelTemplate& t) {
    for (size_t f = 0; f < t.Floors.size(); ++f) {
        int players = 0, enemies = 0;
        for (const auto& part : t.Floors[f].Parts)
            for (const auto& p : part.Places) {
                if (!p.Character) continue;
                const auto& c = t.Characters[static_cast<size_t>(*p.Character)];
                players += c.Kind == CharacterKind::ArmedPlayer;
                enemies += c.Kind == CharacterKind::ArmedEnemy;
                EXPECT_NE(c.Weapon, WeaponKind::None) << "floor " << f;
                EXPECT_GE(c.Level, 1) << "floor " << f;
                if (c.Kind == CharacterKind::ArmedEnemy) {
                    EXPECT_EQ(c.Category, t.Floors[f].Category);
                }
            }
        EXPECT_EQ(players, f == 0 ? 1 : 0) << "floor " << f;
        if (f == 0) {
            EXPECT_EQ(enemies, 0) << "the first floor is the player's";
        } else {
            EXPECT_GE(enemies, 1) << "floor " << f << " has nobody to fight";
        }
    }
}

// A chest level: the bearer alone on the first floor, every other floor with a chest or more, each
// holding coins.
void CheckChests(const LevelTemplate& t) {
    for (size_t f = 0; f < t.Floors.size(); ++f) {
        int bearers = 0, chests = 0;
        for (const auto& part : t.Floors[f].Parts)
            for (const auto& p : part.Places) {
                if (!p.Character) continue;
                const auto& c = t.Characters[static_cast<size_t>(*p.Character)];
                bearers += c.Kind == CharacterKind::ChestPlayer;
                chests += c.Kind == CharacterKind::Chest;
                if (c.Kind == CharacterKind::Chest) {
                    EXPECT_EQ(c.Reward.Type, RewardType::Money) << "floor " << f;
                    EXPECT_GT(c.Reward.Value, 0) << "floor " << f;
                }
            }
        EXPECT_EQ(bearers, f == 0 ? 1 : 0) << "floor " << f;
        if (f == 0) {
            EXPECT_EQ(chests, 0) << "the first floor is the bearer's";
        } else {
            EXPECT_GE(chests, 1) << "floor " << f << " has no chest";
        }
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

        // A tower's floors are cleared by fights, not filled: its own rules are checked below.
        if (s.Type == LevelType::Tower) {
            CheckTower(t);
            continue;
        }
        if (s.Type == LevelType::Chest) {
            CheckChests(t);
            continue;
        }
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

// A template row in the board tests' notation: G<n>, U<n> (hidden), F<n> (fat), "." and "#".
template <class Place>
std::string Row(const LevelTemplate& t, const std::vector<Place>& places) {
    std::string row;
    for (const Place& p : places) {
        if (!row.empty()) row += ' ';
        if constexpr (requires { p.Closed; }) {
            if (p.Closed) {
                row += '#';
                continue;
            }
        }
        if (!p.Character) {
            row += '.';
            continue;
        }
        const auto& c = t.Characters[static_cast<size_t>(*p.Character)];
        const bool hidden = c.Category == Category::Unknown;
        if (hidden && c.Size == 2) ADD_FAILURE() << "the board notation has no hidden fat character";
        row += (hidden        ? "U"
                : c.Size == 2 ? "F"
                              : "G") +
               std::to_string(CategoryValue(hidden ? c.PreviousCategory : c.Category) + 1);
    }
    return row;
}

TEST(ShippedContent, RecordedSolutionWinsUnderTheExchangeRules) {
    for (const auto& file : ShippedLevelFiles()) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        const nlohmann::json json = nlohmann::json::parse(in);
        const LevelSettings s = ContentLoader::ParseLevel(json.dump(), file.string());
        const LevelTemplate& t = s.Prefab;
        if (s.Type != LevelType::Simple && s.Type != LevelType::Bonus) continue;  // other rules, other checks

        Liftwell::Testing::TestBoard b;
        b.LevelSettings.MaxSteps = s.MaxSteps;
        b.LevelSettings.Duration = s.Duration;
        for (const auto& floor : t.Floors) {
            std::vector<std::string> parts;
            for (const auto& part : floor.Parts) parts.push_back(Row(t, part.Places));
            b.AddFloor(floor.Category, parts);
        }
        b.SetCabin(Row(t, t.Elevators[0].Places));
        b.Build();
        int completed = 0, failed = 0;
        auto c = b.Level->OnLevelCompleted.Connect([&](Level*) { ++completed; });
        auto f = b.Level->OnLevelFailed.Connect([&](Level*) { ++failed; });

        b.Level->StartGame();
        ASSERT_TRUE(b.Settle());
        for (size_t i = 0; i < b.Floors.size(); ++i)
            EXPECT_FALSE(b.Floors[i]->IsCompleted()) << "floor " << i << " is complete before the first tap";
        const auto& taps = json["Solution"];
        for (size_t i = 0; i < taps.size(); ++i) {
            EXPECT_EQ(completed, 0) << "won before tap " << i;
            ASSERT_TRUE(b.Tap(taps[i].get<int>())) << "tap " << i << " did not settle";
        }
        EXPECT_EQ(completed, 1) << "the recorded solution does not win";
        EXPECT_EQ(failed, 0);
    }
}

}  // namespace
}  // namespace Halvex::Core
