/*
 * Checks that ContentLoader turns level and settings JSON into the right records, and refuses
 * faulty content with a ContentError that names the file, the place and the fault. The accepted
 * cases load fixtures and compare the fields, or compare pointers to see when a record is shared.
 * The refused cases run through two parameterised suites that share one case type, followed by a
 * few tests on inline text. The fixtures are only read; the test that has to change a file works
 * on a copy in a temporary folder.
 */
#include "game/flow/content/ContentLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/storage/TempFolder.h"

namespace Halvex::Core {
namespace {

// The macro must be defined at compile time as the path of the fixtures folder.
const std::filesystem::path kFixtures = std::filesystem::path(LIFTWELL_FIXTURES_DIR) / "content";

// An empty part is found in every text, so a case with an empty path passes a check made through
// this helper.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The values in the fixture are mostly unlike one another, so that a field read from the wrong
// member shows up.
TEST(ContentLoader, ReadsEveryFieldOfALevel) {
    ContentLoader loader(kFixtures);
    // A relative name is resolved against the folder given to the loader.
    const auto level = loader.LoadLevel("every_field.json");
    const LevelSettings& s = *level;
    EXPECT_EQ(s.Id, 42);
    EXPECT_EQ(s.Name, "every-field");
    EXPECT_EQ(s.Floors, 2);
    EXPECT_EQ(s.FloorPlaces, 4);
    EXPECT_EQ(s.ElevatorPlaces, 3);
    EXPECT_EQ(s.TotalCharacters, 6);
    EXPECT_EQ(s.FatCharacters, 1);
    EXPECT_EQ(s.Type, LevelType::Bonus);
    EXPECT_EQ(s.ElevatorSide, ElevatorSide::Center);
    EXPECT_EQ(s.EnvironmentMaterial, "Brick");
    EXPECT_EQ(s.CharacterMaterial, "Matte");
    EXPECT_EQ(s.ElevatorMaterial, "Steel");
    EXPECT_EQ(s.FloorsTemplate, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(s.Sequence, LevelSequenceName::Tournament);
    EXPECT_TRUE(s.IsNeedToGeneratePrefab);
    EXPECT_EQ(s.ClosedPlacesInElevator, 1);
    EXPECT_EQ(s.UnknownCharacters, 1);
    // Here -1 is an accepted value, whereas 0 and -2 are refused in RefusesOutOfRangeNumbers.
    EXPECT_EQ(s.MaxSteps, -1);
    EXPECT_EQ(s.Duration, 45);
    EXPECT_EQ(s.StepsToSolve, 3);
    EXPECT_EQ(s.Reward, (Reward{RewardType::Money, 25}));
    EXPECT_TRUE(s.UseCustomMaterials);
    // The size is asserted before an element is read, since indexing a shorter vector would be
    // undefined behaviour.
    ASSERT_EQ(s.ColorsForMaterials.size(), 2u);
    EXPECT_EQ(s.ColorsForMaterials[1], glm::vec4(0.0f, 0.5f, 1.0f, 0.25f));
    EXPECT_EQ(s.CustomElevatorColor, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(s.CustomCharacterMaterials, (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_EQ(s.CustomEnvironmentMaterials, (std::vector<std::string>{"Sky"}));
    EXPECT_EQ(s.CustomElevatorMaterial, "Gold");

    const LevelTemplate& t = s.Prefab;
    // A character's position in this list is the number by which the places further down refer to
    // it.
    ASSERT_EQ(t.Characters.size(), 6u);
    const auto& chest = t.Characters[1];
    EXPECT_EQ(chest.Kind, CharacterKind::Chest);
    EXPECT_EQ(chest.NextCategory, Category::Group5);
    EXPECT_EQ(chest.Reward, (Reward{RewardType::Money, 30}));
    EXPECT_EQ(t.Characters[0].NextCategory, Category::Unknown)
        << "without nextCategory a chest keeps the key";
    EXPECT_EQ(t.Characters[2].Kind, CharacterKind::ArmedEnemy);
    EXPECT_EQ(t.Characters[2].Level, 7);
    EXPECT_EQ(t.Characters[2].Weapon, WeaponKind::MachineGun);
    EXPECT_EQ(t.Characters[3].Weapon, WeaponKind::Flamethrower);
    EXPECT_EQ(t.Characters[4].Size, 2);
    // A hidden character has an unknown category and keeps its real one as the previous category.
    // A template that leaves the latter out is refused, as the hidden_without_category case shows.
    EXPECT_EQ(t.Characters[5].Category, Category::Unknown);
    EXPECT_EQ(t.Characters[5].PreviousCategory, Category::Group4);
    EXPECT_EQ(t.Characters[5].Size, 1) << "size defaults to one place";

    ASSERT_EQ(t.Floors.size(), 2u);
    const auto& ground = t.Floors[0];
    EXPECT_EQ(ground.Category, Category::Group3);
    ASSERT_EQ(ground.Parts.size(), 2u);
    EXPECT_EQ(ground.Parts[0].Location, PartLocation::Left);
    EXPECT_EQ(ground.Parts[0].Position, glm::vec3(-3.3f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(ground.Parts[0].Width, 2.0f);
    EXPECT_EQ(ground.Parts[0].Places[0].Character, 0);
    EXPECT_EQ(ground.Parts[0].Places[1].Character, std::nullopt) << "a place without a character is free";
    // Character 4 has size 2, so it fills two adjacent places and both carry its number.
    EXPECT_EQ(ground.Parts[1].Places[0].Character, 4);
    EXPECT_EQ(ground.Parts[1].Places[1].Character, 4);
    EXPECT_EQ(t.Floors[1].Position, glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(t.Floors[1].Parts[0].Places[2].Character, std::nullopt);

    ASSERT_EQ(t.Elevators.size(), 2u);
    const auto& cabin = t.Elevators[0];
    EXPECT_EQ(cabin.Kind, ElevatorKind::Chest);
    EXPECT_EQ(cabin.Side, ElevatorSide::Center);
    EXPECT_FALSE(cabin.Ai);
    ASSERT_EQ(cabin.Places.size(), 3u);
    EXPECT_FALSE(cabin.Places[0].Closed);
    EXPECT_EQ(cabin.Places[0].Character, 3);
    // The one closed place matches the count of 1 in ClosedPlacesInElevator. It holds no
    // character, which is a rule the broken fixtures cover.
    EXPECT_TRUE(cabin.Places[1].Closed);
    EXPECT_EQ(cabin.Places[2].Character, 5);
    EXPECT_TRUE(t.Elevators[1].Ai);
    EXPECT_EQ(t.Elevators[1].Position, glm::vec3(6.0f, 0.0f, 0.0f));
}

// Compares pointers, not contents. The second spelling is a full path with a detour through "..",
// so a loader must recognise one file under different names.
TEST(ContentLoader, SameFileGivesTheSameRecord) {
    ContentLoader loader(kFixtures);
    EXPECT_EQ(loader.LoadLevel("two_floors.json"),
              loader.LoadLevel(kFixtures / "catalogue/../two_floors.json"));
    const auto settings = loader.LoadGameSettings("settings/folder.json");
    EXPECT_EQ(settings->BonusLevelDatabase->Levels()[1], loader.LoadLevel("two_floors.json"));
    EXPECT_EQ(settings->BonusLevelDatabase->Levels()[0], settings->DefaultLevelDatabase->Levels()[1])
        << "a level listed by two catalogues is one shared record";
}

// Two loaders on the same folder must give separate records, because a record can be changed after
// loading.
TEST(ContentLoader, EveryLoaderGetsItsOwnRecordAndSeesAChangedFile) {
    // A process reuses what it parsed before, but never shares a record between two loads.
    LiftwellTests::TempFolder folder;
    // The level is copied first, because the test rewrites it and the fixtures must stay as they
    // are.
    std::filesystem::copy_file(kFixtures / "two_floors.json", folder / "level.json");
    auto first = ContentLoader(folder.Path()).LoadLevel("level.json");
    auto second = ContentLoader(folder.Path()).LoadLevel("level.json");
    ASSERT_NE(first, second);
    first->MaxSteps = 99;
    EXPECT_NE(second->MaxSteps, 99) << "a change to one game's record reaches no other";

    std::string text = LiftwellTests::ReadBytes(folder / "level.json");
    // Builds the member exactly as it stands in the file, including the space after the colon. The
    // assertion comes before the replacement because replacing at npos would throw.
    const std::string name = "\"Name\": \"" + first->Name + "\"";
    ASSERT_NE(text.find(name), std::string::npos) << text;
    text.replace(text.find(name), name.size(), "\"Name\": \"Renamed\"");
    // The temporary stream is closed at the end of this statement, so the next load reads the
    // finished file.
    std::ofstream(folder / "level.json", std::ios::trunc) << text;
    // The path is the same as before, so a result kept from the earlier parse would still carry
    // the old name.
    EXPECT_EQ(ContentLoader(folder.Path()).LoadLevel("level.json")->Name, "Renamed");
}

// The order comes from the file names: catalogue-001 takes index 0 and catalogue-002 takes index
// 1.
TEST(ContentLoader, FolderCatalogueTakesTheJsonFilesByName) {
    ContentLoader loader(kFixtures);
    const auto settings = loader.LoadGameSettings("settings/folder.json");
    const LevelDatabase& defaults = *settings->DefaultLevelDatabase;
    ASSERT_EQ(defaults.Count(), 2);
    EXPECT_EQ(defaults.GetLevelByIndex(0).Name, "catalogue-001");
    EXPECT_EQ(defaults.GetLevelByIndex(1).Name, "catalogue-002");
}

// Where a setting also appears in the defaults test below, the fixture gives it another value,
// such as 3 instead of 2 for the floor distance. A member that was silently ignored would
// therefore fail.
TEST(ContentLoader, ReadsGameSettingsByFieldNames) {
    ContentLoader loader(kFixtures);
    const auto s = loader.LoadGameSettings("settings/folder.json");
    EXPECT_FLOAT_EQ(s->DistanceBetweenFloors, 3.0f);
    EXPECT_EQ(s->ElevatorDurationRange, glm::vec2(0.25f, 2.0f));
    EXPECT_EQ(s->FloorMatchCompletedFX, "Confetti");
    EXPECT_EQ(s->gangCountForSpawn, 4);
    ASSERT_EQ(s->BlotDatas.size(), 1u);
    EXPECT_EQ(s->BlotDatas[0].Category, Category::Group2);
    EXPECT_EQ(s->BlotDatas[0].Material, "BlotBlue");
    ASSERT_EQ(s->FloorTemplates.size(), 1u);
    EXPECT_EQ(s->FloorTemplates[0].DoorMesh, "Door1");
    EXPECT_EQ(s->BlotSpritePrefabs, (std::vector<std::string>{"Blot1", "Blot2"}));
    ASSERT_TRUE(s->BasicCharacterTemplateBundle);
    EXPECT_EQ(s->BasicCharacterTemplateBundle->GetTemplate(Category::Unknown).Prefab, "Hidden");
    EXPECT_EQ(s->BasicCharacterTemplateBundle->GetTemplate(Category::Group7), CharacterTemplate{})
        << "a category the bundle lacks gives an empty template";
    // A bundle left out of the file stays null, so code that uses one has to check for it first.
    EXPECT_FALSE(s->FatCharacterTemplateBundle);
}

// These are the values a settings file gets when it leaves the members out, so changing a default
// in GameSettings means changing it here.
TEST(ContentLoader, AbsentSettingsKeepTheirInitialValues) {
    ContentLoader loader(kFixtures);
    const auto s = loader.LoadGameSettings("settings/minimal.json");
    EXPECT_FLOAT_EQ(s->SwipeThreshold, 5.0f);
    EXPECT_FLOAT_EQ(s->DistanceBetweenFloors, 2.0f);
    EXPECT_FLOAT_EQ(s->ElevatorSpeed, 1.0f);
    EXPECT_EQ(s->ElevatorDurationRange, glm::vec2(0.5f, 1.5f));
    EXPECT_FLOAT_EQ(s->DistanceBetweenCharactersOnElevator, 1.0f);
    EXPECT_FLOAT_EQ(s->DistanceBetweenAnimalsOnElevator, 1.4f);
    EXPECT_FLOAT_EQ(s->DistanceBetweenChestsOnFloor, 1.4f);
    EXPECT_FLOAT_EQ(s->StickmanSpeed, 5.0f);
    EXPECT_FLOAT_EQ(s->DelayBetweenSwipes, 1.0f);
    EXPECT_EQ(s->CameraZPositionRange, glm::vec2(20.0f, 280.0f));
    // This range runs downwards, from 30 to 5, so its first value is not the smaller one.
    EXPECT_EQ(s->CameraFieldOfViewRange, glm::vec2(30.0f, 5.0f));
    EXPECT_EQ(s->gangCountForSpawn, 10);
    EXPECT_FLOAT_EQ(s->setPlayerLevelDuration, 1.0f);
    EXPECT_TRUE(s->FloorMatchCompletedFX.empty());
    EXPECT_EQ(GameSettings::FloorsRange, glm::ivec2(2, 12));
}

struct BrokenCase {
    const char* File;   // relative to the fixtures' content folder
    const char* Path;   // JSON pointer of the fault
    const char* Fault;  // part of the message that says what is wrong
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it, a failing case would be printed as raw bytes instead of its file name.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.File;
}

class BrokenLevel : public testing::TestWithParam<BrokenCase> {};

// Uses try and catch instead of EXPECT_THROW because the parts of the error are examined. FAIL
// catches a loader that accepts the file, and an exception of another type fails the test by
// escaping.
TEST_P(BrokenLevel, IsRefusedWithFilePathAndFault) {
    const BrokenCase& c = GetParam();
    ContentLoader loader(kFixtures);
    try {
        loader.LoadLevel(c.File);
        FAIL() << c.File << " was accepted";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        // Only the file name is looked for, since the reported file may include the folder in
        // front of it.
        EXPECT_TRUE(Has(e.File(), std::filesystem::path(c.File).filename().string())) << e.File();
        // The path must match exactly, while the fault need only contain the expected words.
        EXPECT_EQ(e.Path(), c.Path) << message;
        EXPECT_TRUE(Has(e.Fault(), c.Fault)) << message;
        EXPECT_TRUE(Has(message, e.File()) && Has(message, c.Path) && Has(message, c.Fault)) << message;
        // Values are never quoted whole, however long or deep they are.
        EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// An empty path is the JSON pointer for the whole document, used when the file is absent or cannot
// be parsed. Other cases point at the value to correct: missing_character names the place that
// asks for character 5 where only 0 to 3 exist, and floor_count names the member that says 3
// beside a template with 2 floors. In long_name the quoted value is cut off with dots.
INSTANTIATE_TEST_SUITE_P(
    ContentLoader, BrokenLevel,
    testing::Values(
        BrokenCase{"broken/absent.json", "", "does not exist"},
        BrokenCase{"broken/malformed.json", "", "malformed JSON at line 4, column 8"},
        BrokenCase{"broken/wrong_type.json", "/Floors", "expected an integer, found string \"two\""},
        BrokenCase{"broken/position_not_vector.json", "/Template/floors/0/parts/0/position",
                   "expected a position [x, y, z] as an array of 3 numbers, found an array of 2"},
        BrokenCase{"broken/unknown_category.json", "/Template/characters/0/category",
                   "unknown Category name \"Group13\"; expected one of None, Group1,"},
        BrokenCase{"broken/missing_template.json", "/Template", "the member \"Template\" is missing"},
        BrokenCase{"broken/missing_character.json", "/Template/floors/1/parts/0/places/1/character",
                   "character 5 does not exist; the template lists 4 characters (0...3)"},
        BrokenCase{"broken/placed_twice.json", "/Template/characters/2",
                   "character 2 has size 1 but stands on 2 places (/Template/floors/1/parts/0/places/0, "
                   "/Template/elevators/0/places/0)"},
        BrokenCase{"broken/not_placed.json", "/Template/characters/1", "character 1 stands on no place"},
        BrokenCase{"broken/fat_apart.json", "/Template/characters/0",
                   "fat character 0 stands on /Template/floors/0/parts/0/places/0 and "
                   "/Template/elevators/0/places/1; a fat character takes two adjacent places"},
        BrokenCase{"broken/fat_gap.json", "/Template/characters/1",
                   "two adjacent places of one part or cabin"},
        BrokenCase{"broken/floor_without_part.json", "/Template/floors/1/parts",
                   "a floor needs at least one part"},
        BrokenCase{"broken/floor_count.json", "/Floors", "Floors is 3 but the template has 2 floors"},
        BrokenCase{"broken/no_elevator.json", "/Template/elevators", "a level needs at least one elevator"},
        BrokenCase{"broken/hidden_without_category.json", "/Template/characters/1/category",
                   "set previousCategory to one of Group1...Group12"},
        BrokenCase{"broken/closed_place_occupied.json", "/Template/elevators/0/places/0/character",
                   "a closed cabin place never holds a character"},
        BrokenCase{"broken/number_overflow.json", "/Id",
                   "the number 1e999 at line 2, column 13 is beyond the range of a double"},
        BrokenCase{
            "broken/deep_solution.json",
            "/Solution/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
            "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0",
            "the values nest deeper than 64 levels"},
        BrokenCase{"broken/far_place.json", "/Template/floors/0/parts/0/places/0/position/0",
                   "a position of 1000000000 lies beyond 50 units from its parent"},
        BrokenCase{"broken/wide_part.json", "/Template/floors/1/parts/0/width",
                   "width is 1000000; a part is wider than 0 and at most 20 units"},
        BrokenCase{"broken/negative_count.json", "/TotalCharacters",
                   "TotalCharacters is -5; a count is 0 or more"},
        BrokenCase{"broken/solution_floor.json", "/Solution/1",
                   "tap 2 is not a floor; the floors are 0 to 1"},
        BrokenCase{
            "broken/long_name.json", "/Template/characters/0/category",
            "unknown Category name \"Groupxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\"; expected one of"}));

// A class of its own lets the same case type run against LoadGameSettings with a separate list of
// files.
class BrokenSettings : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSettings, IsRefusedWithFilePathAndFault) {
    const BrokenCase& c = GetParam();
    ContentLoader loader(kFixtures);
    try {
        loader.LoadGameSettings(c.File);
        FAIL() << c.File << " was accepted";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(Has(e.File(), std::filesystem::path(c.File).filename().string())) << e.File();
        EXPECT_EQ(e.Path(), c.Path) << message;
        EXPECT_TRUE(Has(e.Fault(), c.Fault)) << message;
    }
}

// A missing level file is reported at the entry that lists it, such as the second one under
// levels, so the settings file is the place to look. A catalogue written in both forms is refused
// instead of one form winning. The name with a NUL inside is refused as a whole and shown with the
// NUL escaped.
INSTANTIATE_TEST_SUITE_P(
    ContentLoader, BrokenSettings,
    testing::Values(BrokenCase{"broken/settings/absent.json", "", "does not exist"},
                    BrokenCase{"broken/settings/missing_level.json", "/DefaultLevelDatabase/levels/1",
                               "levels/none.json does not exist; add it or remove this entry"},
                    BrokenCase{"broken/settings/empty_catalogue.json", "/BonusLevelDatabase",
                               "the catalogue lists no level"},
                    BrokenCase{"broken/settings/no_bonus.json", "/BonusLevelDatabase",
                               "the member \"BonusLevelDatabase\" is missing"},
                    BrokenCase{"broken/settings/both_forms.json", "/DefaultLevelDatabase", "not both"},
                    BrokenCase{"broken/settings/wrong_type.json", "/ElevatorSpeed",
                               "expected a number, found string"},
                    BrokenCase{"broken/settings/nul_in_name.json", "/DefaultLevelDatabase/levels/0",
                               "expected a file name (1 to 1024 characters, no NUL), found string "
                               "\"two_floors.json\\u0000.txt\""}));

// The settings are sound here and the level they name exists but is faulty, so the error names the
// level file and a path inside it, unlike a missing level.
TEST(ContentLoader, BrokenLevelNamedBySettingsIsReportedInItsOwnFile) {
    ContentLoader loader(kFixtures);
    try {
        loader.LoadGameSettings("broken/settings/broken_level.json");
        FAIL() << "a catalogue naming a broken level was accepted";
    } catch (const ContentError& e) {
        EXPECT_TRUE(Has(e.File(), "no_elevator.json")) << e.what();
        EXPECT_EQ(e.Path(), "/Template/elevators");
    }
}

// In the second line the bracket is in column 8 and the number 2 in column 12. The first comma
// after it is in column 13 and the surplus one in column 14, which is the position reported.
TEST(ContentLoader, ParsesTextAndReportsBrokenJsonPosition) {
    try {
        ContentLoader::ParseJson("{\n  \"a\": [1, 2,,]\n}", "inline.json");
        FAIL() << "malformed text was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "inline.json");
        EXPECT_TRUE(Has(e.Fault(), "line 2, column 14")) << e.what();
    }
    // An empty array is valid JSON but not an object, so the text parses and is then refused as a
    // level.
    EXPECT_THROW(ContentLoader::ParseLevel("[]", "array.json"), ContentError);
}

// Covers a fraction, a number of 2 to the power of 32, which is too large for 32 bits, and the
// counts just outside the allowed 2 to 12.
TEST(ContentLoader, RefusesOutOfRangeNumbers) {
    struct Case {
        const char* Text;
        const char* Path;
        const char* Fault;
    };
    for (const Case& c : {
             Case{R"({"Floors": 2.5})", "/Floors", "expected an integer"},
             Case{R"({"Floors": 4294967296})", "/Floors", "does not fit in 32 bits"},
             Case{R"({"Floors": 1})", "/Floors", "a level has 2 to 12 floors"},
             Case{R"({"Floors": 13})", "/Floors", "a level has 2 to 12 floors"},
         }) {
        // Everything else a level needs comes after Floors, so these fail on Floors itself.
        std::string text = c.Text;
        // Inserts before the closing brace, so {"Floors": 1} becomes {"Floors": 1, "Type":
        // "Simple", ...} and remains one valid object.
        text.insert(text.size() - 1, R"(, "Type": "Simple", "ElevatorSide": "Left", "MaxSteps": 3)");
        try {
            ContentLoader::ParseLevel(text, "inline.json");
            FAIL() << c.Text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Path(), c.Path) << c.Text;
            EXPECT_TRUE(Has(e.Fault(), c.Fault)) << e.what();
        }
    }
    // The floor count is valid and the text has no Template, so an error at /MaxSteps also shows
    // that this member is checked before the missing template is reported.
    for (const char* steps : {"0", "-2"}) {
        std::string text =
            std::string(R"({"Floors": 2, "Type": "Simple", "ElevatorSide": "Left", "MaxSteps": )") + steps +
            "}";
        try {
            ContentLoader::ParseLevel(text, "inline.json");
            FAIL() << "MaxSteps " << steps << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Path(), "/MaxSteps");
        }
    }
}

}  // namespace
}  // namespace Halvex::Core
