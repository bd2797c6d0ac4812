// Members that no reader knows: the game ignores them, the strict reading (the validator's) refuses
// them at their own path, for every kind of content file.

#include "game/flow/content/ContentReadOptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/events/EventSettingsLoader.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/shop/ShopContentLoader.h"

namespace Halvex::Core {
namespace {

// Must stay above kFixtureContent: namespace-scope constants in one source file are initialised in
// the order they are declared, and the next one is built from this one.
const std::filesystem::path kFixtures = LIFTWELL_FIXTURES_DIR;
const std::filesystem::path kFixtureContent = kFixtures / "content";

// Returns the fixture shop as text with one member set at the given JSON pointer, so the
// misspelling is the only thing that differs from the file on disk.
std::string ShopWith(const char* pointer, const nlohmann::json& value) {
    std::ifstream in(kFixtures / "shop/shop.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str());
    // Indexing a non-const json by pointer creates the last member when it is absent, which is how
    // a name the fixture lacks gets in. For "/Backgrounds/0/Patern" it is added to the first
    // background.
    json[nlohmann::json::json_pointer(pointer)] = value;
    return json.dump();
}

// One misspelling in one kind of content. Load runs twice, first with default options and then
// with strict ones, so it must build what it needs from the options on each call.
struct UnknownMemberCase {
    const char* Name;
    std::function<void(const ContentReadOptions&)> Load;
    const char* Path;   // of the unknown member
    const char* Fault;  // part of the message
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnknownMemberCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UnknownMemberCase& c, std::ostream* os) {
    *os << c.Name;
}

class UnknownMember : public testing::TestWithParam<UnknownMemberCase> {};

// The lenient load comes first and proves that the content is otherwise readable, so the strict
// refusal can be put down to the extra member. Only ContentError is caught; another exception type
// escapes and fails the test.
TEST_P(UnknownMember, IsIgnoredByTheGameAndRefusedWhenStrict) {
    const UnknownMemberCase& c = GetParam();
    EXPECT_NO_THROW(c.Load({}));
    try {
        c.Load(ContentReadOptions::Strict());
        FAIL() << "a strict reading accepted it";
    } catch (const ContentError& e) {
        // The path is compared whole, array indexes included, while the fault is only searched for
        // a fragment, so the rest of the wording may change freely.
        EXPECT_EQ(e.Path(), c.Path) << e.what();
        EXPECT_NE(e.Fault().find(c.Fault), std::string::npos) << e.what();
    }
}

void LoadLevel(const char* file, const ContentReadOptions& options) {
    ContentLoader(kFixtureContent, options).LoadLevel(file);
}

// Level, settings and shop readers come first, then the event readers. Most cases expect a
// suggested spelling; "Zzz" resembles no member, so its case expects the list of known members
// instead.
INSTANTIATE_TEST_SUITE_P(
    ContentReadOptions, UnknownMember,
    testing::Values(
        UnknownMemberCase{"LevelRoot", [](auto& o) { LoadLevel("misspelt/duration.json", o); }, "/Duraton",
                          "unknown member \"Duraton\"; did you mean \"Duration\"?"},
        UnknownMemberCase{"CabinPlace", [](auto& o) { LoadLevel("misspelt/closed.json", o); },
                          "/Template/elevators/0/places/1/closd", "did you mean \"closed\"?"},
        UnknownMemberCase{
            "GameSettings",
            [](auto& o) { ContentLoader(kFixtureContent, o).LoadGameSettings("misspelt/settings.json"); },
            "/ElevatorSped", "did you mean \"ElevatorSpeed\"?"},
        UnknownMemberCase{"Shop",
                          [](auto& o) {
                              ShopContentLoader::Parse(ShopWith("/Backgrounds/0/Patern", "Dots"), "shop.json",
                                                       kFixtures / "shop", o);
                          },
                          "/Backgrounds/0/Patern", "did you mean \"Pattern\"?"},
        UnknownMemberCase{"Race",
                          [](auto& o) { EventSettingsLoader::ParseRace(R"({"Zzz": 1})", "race.json", o); },
                          "/Zzz", "the members read here are Duration, StartLevelStage1,"},
        UnknownMemberCase{"Tournament",
                          [](auto& o) {
                              // ParseTournament takes no options of its own: they reach it through
                              // the ContentLoader that the EventSettingsLoader is built on.
                              // ParseRace above is given them directly.
                              ContentLoader content(kFixtureContent, o);
                              EventSettingsLoader(content).ParseTournament(R"({"StartLevl": 3})", "t.json");
                          },
                          "/StartLevl", "did you mean \"StartLevel\"?"},
        UnknownMemberCase{"DuelOpponent",
                          [](auto& o) {
                              // The opponent keeps a correct "_score" beside the stray "_scor", so
                              // the strict reading has an extra member to report and not a missing
                              // one. The path ends in index 0 because it is the first opponent.
                              ContentLoader content(kFixtureContent, o);
                              EventSettingsLoader(content).ParseDuel(
                                  R"({"Player": {"_id": 0, "_name": "You"},
                                      "Opponents": [{"_id": 1, "_name": "Mira", "_country": "SE",
                                                     "_score": 4, "_scor": 5}]})",
                                  "duel.json");
                          },
                          "/Opponents/0/_scor", "did you mean \"_score\"?"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ContentReadOptions, TheGamePlaysAMisspeltMemberAsAbsent) {
    // No options are passed, so this is the default, lenient reading of the same file that the
    // LevelRoot case sees refused when strict.
    const auto level = ContentLoader(kFixtureContent).LoadLevel("misspelt/duration.json");
    EXPECT_EQ(level->Duration, -1) << "the misspelt time limit is not read";
}

TEST(ContentReadOptions, StrictReadingAllowsTheToolsOwnLevelMembers) {
    // Every member a level reader reads is one it declares (the fixture's only extras are "Prefab"
    // and "Comment"), and strict reading refuses those unless they are named.
    EXPECT_THROW(ContentLoader(kFixtureContent, ContentReadOptions::Strict()).LoadLevel("every_field.json"),
                 ContentError);
    // Naming the two extras is the only change from the refused load above, so a pass shows that
    // the fixture holds no other undeclared member.
    EXPECT_NO_THROW(ContentLoader(kFixtureContent, ContentReadOptions::Strict({"Prefab", "Comment"}))
                        .LoadLevel("every_field.json"));
    // "Solution", the proven shortest route, is the game's own: the hint follows it.
    const auto solved = kFixtures / "tools/tiny.json";
    // An undeclared "Solution" would make this load throw, as no extra names are allowed here. The
    // list must also be non-empty, which shows the member was read and not merely tolerated.
    EXPECT_EQ(
        ContentLoader(kFixtureContent, ContentReadOptions::Strict()).LoadLevel(solved)->Solution.empty(),
        false);
}

}  // namespace
}  // namespace Halvex::Core
