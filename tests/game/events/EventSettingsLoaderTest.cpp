// Reading content/events/: the shipped files, the defaults of members left out, catalogues named
// by the duel settings, and broken files refused with the file, the JSON path and the fault.
#include "game/events/EventSettingsLoader.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Halvex::Core;

// Small test files kept apart from the shipped content, for cases that need known levels or a
// missing file. The build passes the folder in as a macro.
const std::filesystem::path kFixtures = std::filesystem::path(LIFTWELL_FIXTURES_DIR);

TEST(EventSettingsLoader, ShippedFilesLoad) {
    ContentLoader content;
    EventSettingsLoader loader(content);

    std::shared_ptr<RaceEventSettings> race;
    // A refusal has to stop the test here, since the lines below read through the pointer, which
    // would still be null.
    ASSERT_NO_THROW(race = loader.LoadRace()) << "content/events/race.json is refused";
    // Durations are in seconds: 28800 is 8 hours.
    EXPECT_EQ(race->Duration, 28800);
    EXPECT_EQ(race->StartLevelStage1, 7);
    // Stage 1 must end before stage 2 starts, here 35 against 37. The loader refuses a file in
    // which the two overlap.
    EXPECT_EQ(race->EndLevelStage1, 35);
    EXPECT_EQ(race->StartLevelStage2, 37);
    EXPECT_EQ(race->EndLevelStage2, 62);
    EXPECT_EQ(race->BadgeIcons.size(), 4u);  // one per place
    EXPECT_FALSE(race->CenterSpriteStage1.empty());

    std::shared_ptr<TournamentEventSettings> tournament;
    ASSERT_NO_THROW(tournament = loader.LoadTournament()) << "content/events/tournament.json is refused";
    EXPECT_EQ(tournament->StartLevel, 11);
    EXPECT_EQ(tournament->MoneyRewardForPlace(1), 1000);
    EXPECT_EQ(tournament->MoneyRewardForPlace(2), 800);
    EXPECT_EQ(tournament->MoneyRewardForPlace(3), 600);
    // Finish times may not fall from one place to the next; 180, 300, 360 keeps to that.
    EXPECT_EQ(tournament->FinishTimeForFirstPlace, 180);
    EXPECT_EQ(tournament->FinishTimeForSecondPlace, 300);
    EXPECT_EQ(tournament->FinishTimeForThirdPlace, 360);

    std::shared_ptr<DuelSettings> duel;
    ASSERT_NO_THROW(duel = loader.LoadDuel()) << "content/events/duel.json is refused";
    EXPECT_EQ(duel->StartLevel, 9);
    EXPECT_GE(duel->Opponents.size(), 40u);
    // The set starts with the player's id, so an opponent that reuses it fails the same check as
    // two opponents sharing one.
    std::set<int32_t> ids{duel->Player.Id()};
    std::set<std::string> names;
    for (const DuelParticipant& o : duel->Opponents) {
        // insert reports false in second when the value is already in the set, which is how a
        // repeat shows up.
        EXPECT_TRUE(ids.insert(o.Id()).second) << o.Id();
        EXPECT_TRUE(names.insert(o.Name()).second) << o.Name();
        EXPECT_FALSE(o.IsPlayer());
    }
    EXPECT_EQ(duel->Player.Name(), "You");
}

TEST(EventSettingsLoader, MembersLeftOutKeepTheirDefaults) {
    ContentLoader content;
    EventSettingsLoader loader(content);
    // An empty object is a valid race file, since no member is required. ParseRace is called
    // without a loader object, while the other two go through one because their files can name
    // levels.
    const RaceEventSettings race = EventSettingsLoader::ParseRace("{}", "race.json");
    EXPECT_EQ(race.Duration, 28800);
    EXPECT_EQ(race.EndLevelStage2, 62);
    // A fraction of a second is accepted. The value 90.5 also fits the order of the finish times,
    // because the second place keeps its default of 300.
    const TournamentEventSettings tournament =
        loader.ParseTournament(R"({"FinishTimeForFirstPlace": 90.5})", "t.json");
    EXPECT_EQ(tournament.FinishTimeForFirstPlace, 90.5);
    EXPECT_EQ(tournament.FinishTimeForSecondPlace, 300);
    EXPECT_EQ(tournament.Database, nullptr);  // no tournament levels yet
    // About the least a duel file can hold: a player with id and name, and one opponent with id,
    // name, country and score. An opponent's place and player flag may be left out.
    const DuelSettings duel = loader.ParseDuel(
        R"({"Player": {"_id": 0, "_name": "You"}, "Opponents": [{"_id": 1, "_name": "Bo", "_country": "SE", "_score": 3}]})",
        "duel.json");
    EXPECT_EQ(duel.StartLevel, 9);
    EXPECT_EQ(duel.Database, nullptr);
    EXPECT_EQ(duel.TutorialLevel, nullptr);
}

TEST(EventSettingsLoader, DuelCatalogueAndTutorialLevelComeFromTheContentFolder) {
    // The settings file lies outside this content folder and is passed by its full path, but the
    // levels it names are looked up inside the folder.
    ContentLoader content(kFixtures / "content");
    EventSettingsLoader loader(content);
    const std::shared_ptr<DuelSettings> duel = loader.LoadDuel(kFixtures / "events/duel_with_levels.json");
    ASSERT_NE(duel->Database, nullptr);
    EXPECT_EQ(duel->Database->Count(), 2);
    // This compares pointers, so it holds only if the content loader hands out the same level
    // object for the same file each time.
    EXPECT_EQ(duel->TutorialLevel, content.LoadLevel("two_floors.json"));
    ASSERT_EQ(duel->Opponents.size(), 1u);
    // The place 4 is kept as the file gives it; loading does not sort the opponents or number them
    // anew.
    EXPECT_EQ(duel->Opponents[0], DuelParticipant(5, "Ada Quill", "GB", 12, 4, false));
    EXPECT_TRUE(duel->Player.IsPlayer());
}

TEST(EventSettingsLoader, BrokenFilesAreRefusedNamingThePathAndTheFault) {
    enum Kind { Race, Tournament, Duel };
    struct Case {
        Kind kind;
        const char* text;
        // Where the fault lies inside the JSON, with array positions counted from 0. It is empty
        // when the fault concerns the whole text or no single member.
        const char* path;
        const char* fault;  // part of the message
    };
    // A valid opponent. The broken ones below differ from it in one point each, so that no other
    // check can refuse them first.
    const char* opponent = R"({"_id": 1, "_name": "Bo", "_country": "SE", "_score": 3})";
    // These strings must outlive the table of cases, which keeps only the pointers from c_str().
    const std::string duelHead = R"({"Player": {"_id": 0, "_name": "You"}, "Opponents": [)";
    // The first of two equal ids is accepted and the second is blamed, hence the path
    // /Opponents/1/_id.
    const std::string twoSame = duelHead + opponent + "," + opponent + "]}";
    const std::string lowerCountry =
        duelHead + R"({"_id": 1, "_name": "Bo", "_country": "se", "_score": 3}]})";
    const std::string asPlayer =
        duelHead + R"({"_id": 1, "_name": "Bo", "_country": "SE", "_score": 3, "_isPlayer": true}]})";
    const std::string playerId = duelHead + R"({"_id": 0, "_name": "Bo", "_country": "SE", "_score": 3}]})";
    const std::string noScore = duelHead + R"({"_id": 1, "_name": "Bo", "_country": "SE"}]})";
    const std::string missingTutorial =
        R"({"TutorialLevel": "levels/duel/999.json", "Player": {"_id": 0, "_name": "You"}, "Opponents": [)" +
        std::string(opponent) + "]}";
    const std::string missingLevel =
        R"({"Database": {"levels": ["levels/duel/999.json"]}, "Player": {"_id": 0, "_name": "You"}, "Opponents": [)" +
        std::string(opponent) + "]}";
    // Rules between members also apply to defaults. EndLevelStage1 40 clashes with the default
    // stage 2 start of 37, and a second-place time of 100 is below the default 180 for the first.
    // The last case has several faults and shows that StartLevel is reported before the empty
    // player and opponents.
    const Case cases[] = {
        {Race, R"({"Duration": 10,)", "", "malformed JSON at line 1"},
        {Race, "[]", "", "expected an object"},
        {Race, R"({"Duration": "8h"})", "/Duration", "expected an integer"},
        {Race, R"({"Duration": 0})", "/Duration", "at least 1 second"},
        {Race, R"({"StartLevelStage1": 20, "EndLevelStage1": 12})", "/EndLevelStage1", "before it starts"},
        {Race, R"({"EndLevelStage1": 40})", "", "the stage-2 race must start after"},
        {Race, R"({"BadgeIcons": ["a", 2]})", "/BadgeIcons/1", "expected a string"},
        {Tournament, R"({"StartLevel": 0})", "/StartLevel", "at least 1"},
        {Tournament, R"({"MoneyRewardForThirdPlace": -5})", "/MoneyRewardForThirdPlace", "at least 0"},
        {Tournament, R"({"FinishTimeForSecondPlace": 100})", "/FinishTimeForSecondPlace", "not be below"},
        {Tournament, R"({"FinishTimeForFirstPlace": "3 min"})", "/FinishTimeForFirstPlace",
         "expected a number"},
        {Tournament, R"({"Database": {"levels": ["levels/tournament/999.json"]}})", "/Database/levels/0",
         "does not exist"},
        {Duel, R"({"Opponents": []})", "/Player", "is missing"},
        {Duel, R"({"Player": {"_id": 0, "_name": "You"}, "Opponents": []})", "/Opponents",
         "at least one opponent"},
        {Duel, R"({"Player": {"_id": 0, "_name": "You"}, "Opponents": {}})", "/Opponents",
         "expected an array"},
        {Duel, twoSame.c_str(), "/Opponents/1/_id", "give each its own"},
        {Duel, playerId.c_str(), "/Opponents/0/_id", "taken by the player"},
        {Duel, lowerCountry.c_str(), "/Opponents/0/_country", "two-letter country code"},
        {Duel, asPlayer.c_str(), "/Opponents/0/_isPlayer", "cannot be the player"},
        {Duel, noScore.c_str(), "/Opponents/0/_score", "is missing"},
        {Duel, missingTutorial.c_str(), "/TutorialLevel", "does not exist"},
        {Duel, missingLevel.c_str(), "/Database/levels/0", "does not exist"},
        {Duel, R"({"StartLevel": -1, "Player": {}, "Opponents": []})", "/StartLevel", "at least 1"},
    };
    ContentLoader content;
    EventSettingsLoader loader(content);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A case that is wrongly accepted reaches ADD_FAILURE, which records the failure without
        // ending the test, so the remaining cases still run.
        try {
            if (c.kind == Race) EventSettingsLoader::ParseRace(c.text, "events/x.json");
            if (c.kind == Tournament) loader.ParseTournament(c.text, "events/x.json");
            if (c.kind == Duel) loader.ParseDuel(c.text, "events/x.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // The text is parsed from memory and the file name is only a label, which the error
            // must carry unchanged.
            EXPECT_EQ(e.File(), "events/x.json");
            EXPECT_EQ(e.Path(), c.path);
            // The path must match exactly, but the fault only has to contain the given words, so
            // the rest of the message can be reworded freely.
            EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(EventSettingsLoader, MissingFileIsNamed) {
    ContentLoader content(kFixtures / "content");
    EventSettingsLoader loader(content);
    try {
        // Without an argument the path is built from the content folder given above, and the error
        // must name that full path.
        loader.LoadRace();
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), (kFixtures / "content/events/race.json").string());
        EXPECT_NE(e.Fault().find("does not exist"), std::string::npos);
    }
}

}  // namespace
