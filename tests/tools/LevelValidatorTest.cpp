// The validator: each rule of a shipped level caught on a file that breaks it, and passed on one
// that keeps them all.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ToolsTestSupport.h"
#include "game/flow/content/ContentError.h"
#include "tools/content/LevelValidator.h"

namespace Halvex::ContentTool {
namespace {

using Liftwell::Testing::Content;
using Liftwell::Testing::ToolFixture;

struct BrokenRule {
    const char* File;
    const char* Fault;  // part of the one fault the file has
};
void PrintTo(const BrokenRule& b, std::ostream* os) {
    *os << b.File;
}

class ValidatorFault : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(ValidatorFault, NamesTheBrokenRule) {
    const auto faults = LevelValidator(Content()).CheckFile(ToolFixture(GetParam().File));
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "no fault" : faults.front());
    EXPECT_NE(faults[0].find(GetParam().Fault), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ValidatorFault,
    ::testing::Values(BrokenRule{"wrong-solution.json", "the solution does not win"},
                      BrokenRule{"starts-complete.json", "floor 0 starts complete"},
                      // The cabin's locked place is never opened: the fat character cannot ride.
                      BrokenRule{"fat-no-room.json", "the solution does not win"}),
    [](const auto& info) {
        std::string name = info.param.File;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

TEST(Validator, ChecksTheSummaryAgainstTheBoard) {
    const auto faults = LevelValidator(Content()).CheckFile(ToolFixture("summary-mismatch.json"));
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "TotalCharacters is 5 but the board has 4");
    EXPECT_EQ(faults[1], "FatCharacters is 1 but the board has 0");
}

TEST(Validator, PassesAGoodLevel) {
    for (const char* file : {"tiny.json", "fat-pair.json", "free-tap.json"})
        EXPECT_TRUE(LevelValidator(Content()).CheckFile(ToolFixture(file)).empty()) << file;
}

TEST(Validator, ChecksTheMoveCountsOfTheSolution) {
    std::ifstream in(ToolFixture("tiny.json"));
    const std::string tiny((std::istreambuf_iterator<char>(in)), {});
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = tiny;
        text.replace(text.find(from), from.size(), to);
        return LevelValidator(Content()).CheckText(text, "tiny-variant.json");
    };
    // Two moves, but the record says one.
    auto faults = with("\"StepsToSolve\": 2", "\"StepsToSolve\": 1");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "StepsToSolve is 1 but the solution takes 2 moves");
    // Two moves allowed only one: the replay fails when the moves run out.
    faults = with("\"MaxSteps\": 5", "\"MaxSteps\": 1");
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "the solution takes 2 moves but MaxSteps allows 1");
    EXPECT_EQ(faults[1], "the solution fails after tap 1 of 2: the moves ran out");
    // Taps after the win.
    faults = with("\"Solution\": [1, 0]", "\"Solution\": [1, 0, 1]");
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.back().find("won after tap 2 of 3"), std::string::npos) << faults.back();
    // No taps recorded at all.
    faults = with("\"Solution\": [1, 0],", "");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("no \"Solution\""), std::string::npos);
}

TEST(Validator, ProveFindsAShorterWin) {
    // The recorded five moves win, but four do too.
    const auto file = ToolFixture("longer-solution.json");
    EXPECT_TRUE(LevelValidator(Content()).CheckFile(file).empty());
    ValidateOptions prove;
    prove.Prove = true;
    const auto faults = LevelValidator(Content(), prove).CheckFile(file);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("won in 4 moves"), std::string::npos) << faults[0];
}

// A duel's solution must beat the opponent; taps that leave the match to the opponent do not.
TEST(Validator, ADuelsSolutionMustBeatTheOpponent) {
    const std::filesystem::path file = Core::ContentLoader::DefaultContentDir() / "levels/tutorial/duel.json";
    std::ifstream in(file);
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(in);
    const LevelValidator validator(Content());
    EXPECT_TRUE(validator.CheckText(json.dump(), "duel.json").empty());
    json["Solution"] = nlohmann::json::array();
    json["StepsToSolve"] = 0;
    const auto faults = validator.CheckText(json.dump(), "duel.json");
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("does not beat the opponent"), std::string::npos) << faults.front();
}

TEST(Validator, RefusesAFileThatDoesNotLoad) {
    EXPECT_THROW(LevelValidator(Content()).CheckFile(ToolFixture("broken.json")), Core::ContentError);
    EXPECT_THROW(LevelValidator(Content()).CheckFile(ToolFixture("missing.json")), Core::ContentError);
}

TEST(Validator, CatalogueNumbersRunWithoutGaps) {
    using Files = std::vector<std::filesystem::path>;
    EXPECT_TRUE(LevelValidator::CheckNumbering(Files{"a/001.json", "a/002.json", "a/003.json"}).empty());
    const auto gap = LevelValidator::CheckNumbering(Files{"a/001.json", "a/003.json"});
    ASSERT_EQ(gap.size(), 1u);
    EXPECT_NE(gap[0].find("002.json is missing"), std::string::npos) << gap[0];
    EXPECT_EQ(LevelValidator::CheckNumbering(Files{"a/002.json"}).size(), 1u);   // 001 first
    EXPECT_TRUE(LevelValidator::CheckNumbering(Files{"a/notes.json"}).empty());  // not a catalogue file
}

}  // namespace
}  // namespace Halvex::ContentTool
