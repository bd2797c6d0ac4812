/*
 * Checks how level catalogues are looked up, and what a fresh level record holds. Two helpers
 * build small in-memory catalogues from ids, so no content files are needed. The catalogue tests
 * cover index wrapping, the refusal of negative indexes, empty catalogues and null entries, and
 * replacing the list. The service tests then check which catalogue each sequence name leads to and
 * what happens when one is absent.
 */
#include "game/flow/content/LevelDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/flow/content/LevelDatabaseService.h"

namespace Halvex::Core {
namespace {

std::shared_ptr<LevelSettings> LevelWithId(int id) {
    auto level = std::make_shared<LevelSettings>();
    level->Id = id;
    return level;
}

// Levels keep the order of the ids given, so position n holds the nth id.
std::shared_ptr<LevelDatabase> Catalogue(std::initializer_list<int> ids) {
    LevelDatabase::LevelList levels;
    for (int id : ids) levels.push_back(LevelWithId(id));
    return std::make_shared<LevelDatabase>(std::move(levels));
}

TEST(LevelDatabase, IndexWrapsRoundToTheStart) {
    // The ids differ from the positions, so a lookup that confused the two would fail.
    const auto two = Catalogue({10, 11});
    struct Case {
        int Index;
        int ExpectedId;
    };
    // Count -> first; 2 x Count + 1 -> second; and 7 in a catalogue of 5 is position 2.
    for (Case c : {Case{0, 10}, Case{1, 11}, Case{2, 10}, Case{5, 11}, Case{1000001, 11}})
        EXPECT_EQ(two->GetLevelByIndex(c.Index).Id, c.ExpectedId) << "index " << c.Index;
    // The temporary catalogue lives until the end of the full expression, so Id must be read here;
    // a reference kept past this statement would dangle.
    EXPECT_EQ(Catalogue({0, 1, 2, 3, 4})->GetLevelByIndex(7).Id, 2);
    // Compares pointers, not ids: index 2 of 2 wraps to position 0 and must give the very entry
    // stored there.
    EXPECT_EQ(two->GetLevelPtrByIndex(2), two->Levels()[0]);
}

TEST(LevelDatabase, RefusesNegativeIndexAndEmptyCatalogue) {
    try {
        Catalogue({1})->GetLevelByIndex(-1);
        FAIL() << "a negative index must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("never negative"), std::string::npos) << e.what();
    }
    try {
        // With a count of zero there is nothing to wrap round to, so even index 0 is refused, with
        // a message of its own.
        LevelDatabase().GetLevelByIndex(0);
        FAIL() << "an empty catalogue must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("catalogue is empty"), std::string::npos) << e.what();
    }
}

TEST(LevelDatabase, RefusesAnEmptyEntry) {
    EXPECT_THROW(LevelDatabase({LevelWithId(1), nullptr}), std::invalid_argument);
    LevelDatabase db({LevelWithId(1)});
    EXPECT_THROW(db.SetLevels({nullptr}), std::invalid_argument);
    EXPECT_EQ(db.Count(), 1) << "a refused list leaves the catalogue as it was";
    db.SetLevels({LevelWithId(5), LevelWithId(6), LevelWithId(7)});
    EXPECT_EQ(db.Count(), 3);
    // Index 4 wraps by the new count of 3 to position 1, which holds id 6. Wrapping by the old
    // count of 1 would give position 0 and id 5.
    EXPECT_EQ(db.GetLevelByIndex(4).Id, 6);
}

TEST(LevelDatabaseService, MapsEverySequenceToItsCatalogue) {
    const auto defaults = Catalogue({1});
    const auto bonus = Catalogue({2});
    const auto tournament = Catalogue({3});
    const LevelDatabaseService service(defaults, bonus, tournament);
    // Addresses are compared, so the service must hand back the catalogue it was given and not a
    // copy. PvP has none of its own and shares the default one.
    EXPECT_EQ(&service.GetLevelDatabase(LevelSequenceName::Default), defaults.get());
    EXPECT_EQ(&service.GetLevelDatabase(LevelSequenceName::Bonus), bonus.get());
    EXPECT_EQ(&service.GetLevelDatabase(LevelSequenceName::Tournament), tournament.get());
    EXPECT_EQ(&service.GetLevelDatabase(LevelSequenceName::PvP), defaults.get());
}

TEST(LevelDatabaseService, NamesTheMissingCatalogue) {
    // A null catalogue is accepted at construction; it matters only when its own sequence is asked
    // for, so PvP still resolves to the default.
    const LevelDatabaseService service(Catalogue({1}), Catalogue({2}), nullptr);
    EXPECT_NO_THROW(service.GetLevelDatabase(LevelSequenceName::PvP));
    try {
        service.GetLevelDatabase(LevelSequenceName::Tournament);
        FAIL() << "a missing catalogue must throw";
    } catch (const std::logic_error& e) {
        // std::out_of_range is a std::logic_error too, so the catch alone would not tell a missing
        // catalogue from a bad index; the message does.
        EXPECT_NE(std::string(e.what()).find("no tournament catalogue"), std::string::npos) << e.what();
    }
}

TEST(LevelSettings, NewRecordHasNoTimeLimitAndEverythingElseEmpty) {
    const LevelSettings s;
    // The time limit starts at -1, not 0, and the misspelt "Duraton" test relies on this value to
    // show that nothing was read.
    EXPECT_EQ(s.Duration, -1);
    EXPECT_EQ(s.MaxSteps, 0);
    EXPECT_EQ(s.Id, 0);
    EXPECT_EQ(s.Floors, 0);
    EXPECT_EQ(s.StepsToSolve, 0);
    EXPECT_EQ(s.Type, LevelType::Simple);
    EXPECT_EQ(s.Sequence, LevelSequenceName::Default);
    EXPECT_EQ(s.ElevatorSide, ElevatorSide::Left);
    EXPECT_EQ(s.Reward, Reward{});
    EXPECT_FALSE(s.IsNeedToGeneratePrefab);
    EXPECT_FALSE(s.UseCustomMaterials);
    EXPECT_TRUE(s.Name.empty());
    EXPECT_TRUE(s.FloorsTemplate.empty());
    EXPECT_TRUE(s.ColorsForMaterials.empty());
    EXPECT_EQ(s.CustomElevatorColor, glm::vec4(0.0f));
    EXPECT_TRUE(s.Prefab.Floors.empty() && s.Prefab.Elevators.empty() && s.Prefab.Characters.empty());
}

}  // namespace
}  // namespace Halvex::Core
