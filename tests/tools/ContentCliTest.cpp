// liftwell-content's commands as a user meets them: their answers, exit statuses and messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "ToolsTestSupport.h"
#include "tools/content/ContentCli.h"

namespace Halvex::ContentTool {
namespace {

using Liftwell::Testing::ToolFixture;

std::string BrokenFixture(const std::string& name) {
    return ToolFixture("../content/broken/" + name);
}

struct CliRun {
    int Exit;
    std::string Out, Err;
};

// Runs the command in this process with string streams in place of the terminal, so Exit is the
// value Run returns and the two streams can be checked separately. args leaves out the program's
// name: its first entry is the command.
CliRun RunCli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int exit = ContentCli(out, err).Run(args);
    return {exit, out.str(), err.str()};
}

// A scratch folder, removed afterwards.
struct TempDir {
    std::filesystem::path Path;
    explicit TempDir(const std::string& name)
        : Path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        // The process id in the name keeps test processes running side by side apart. Within one
        // process the same name gives the same folder, so a second TempDir would empty the first
        // while it is in use.
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TempDir() { std::filesystem::remove_all(Path); }
};

// Cuts the output at "searched", so the test fixes the answer but not the amount of searching
// behind it. The two numbers differ on purpose: two taps make up one move.
TEST(ContentCli, SolvePrintsTheTapsAndTheMoves) {
    const CliRun run = RunCli({"solve", ToolFixture("free-tap.json")});
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out.substr(0, run.Out.find("searched")), "taps: 1,1\nmoves: 1\n");
}

// Compares the whole output, search count included, so a change in how many states are visited
// fails here even if the taps stay right.
TEST(ContentCli, SolveSearchesATowersOrdersOfVisits) {
    const CliRun run = RunCli({"solve", ToolFixture("tower.json")});
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out, "taps: 1,2\nmoves: 2\nwinning orders: 1\nsearched: 3 sets of cleared floors\n");
}

// Exit status 1 covers two answers that only the text tells apart: a search that found there is no
// win, and one cut off by --limit, where a win may still exist.
TEST(ContentCli, SolveSaysWhenThereIsNoWin) {
    const CliRun none = RunCli({"solve", ToolFixture("fat-no-room.json")});
    EXPECT_EQ(none.Exit, 1);
    EXPECT_NE(none.Out.find("no win exists"), std::string::npos) << none.Out;
    const CliRun limited = RunCli({"solve", ToolFixture("longer-solution.json"), "--limit", "2"});
    EXPECT_EQ(limited.Exit, 1);
    EXPECT_NE(limited.Out.find("raise --limit"), std::string::npos) << limited.Out;
}

TEST(ContentCli, ValidateReportsFaultsAndPasses) {
    const CliRun good = RunCli({"validate", ToolFixture("tiny.json"), ToolFixture("fat-pair.json")});
    EXPECT_EQ(good.Exit, 0) << good.Out << good.Err;
    EXPECT_NE(good.Out.find("2 levels pass"), std::string::npos) << good.Out;
    // Progress goes to standard error, so the results on standard output stay free of it.
    EXPECT_NE(good.Err.find("validate 2/2 "), std::string::npos) << good.Err;  // plain progress lines

    // A level that fails is an answer, not misuse, so the status is 1. The faulty file comes
    // first, yet the total is still 2: checking goes on after a fault.
    const CliRun bad = RunCli({"validate", ToolFixture("wrong-solution.json"), ToolFixture("tiny.json")});
    EXPECT_EQ(bad.Exit, 1);
    EXPECT_NE(bad.Out.find("wrong-solution.json: the solution does not win"), std::string::npos) << bad.Out;
    EXPECT_NE(bad.Out.find("1 of 2 checks fail"), std::string::npos) << bad.Out;
}

// tiny.json passes on its own in the test above; copied as 001 and 003, it leaves the missing 002
// as the fault to be named.
TEST(ContentCli, ValidateChecksTheNumberingOfAFolder) {
    TempDir dir("liftwell-content-gap");
    std::filesystem::copy_file(ToolFixture("tiny.json"), dir.Path / "001.json");
    std::filesystem::copy_file(ToolFixture("tiny.json"), dir.Path / "003.json");
    const CliRun run = RunCli({"validate", dir.Path.string()});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Out.find("002.json is missing"), std::string::npos) << run.Out;
}

// Each case adds one misspelt member to its own copy of the whole content folder, then validates a
// level against that copy. The status is 2, not 1, because the fault lies in the content and not
// in the level.
TEST(ContentCli, ValidateRefusesAnUnknownMemberOfTheSettingsShopAndEventFiles) {
    struct Case {
        const char* File;  // in the content folder
        const char* Pointer;
        const char* Message;
    };
    for (const Case& c : {
             Case{"settings/game.json", "/StickmanSped", "game.json at /StickmanSped: unknown member"},
             Case{"shop/shop.json", "/Skins/0/IsOpn", "shop.json at /Skins/0/IsOpn: unknown member"},
             Case{"events/race.json", "/Duraton", "race.json at /Duraton: unknown member"},
             Case{"events/duel.json", "/Player/_scor", "duel.json at /Player/_scor: unknown member"},
         }) {
        SCOPED_TRACE(c.File);
        TempDir dir("liftwell-content-strict");
        std::filesystem::copy(Core::ContentLoader::DefaultContentDir(), dir.Path,
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path file = dir.Path / c.File;
        std::ifstream in(file);
        nlohmann::json json = nlohmann::json::parse(in);
        in.close();
        // Indexing with a pointer adds the last member when it is absent; its parents, such as
        // /Skins/0, are expected to be in the copied file.
        json[nlohmann::json::json_pointer(c.Pointer)] = true;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before RunCli reads it.
        std::ofstream(file) << json.dump(2);

        const std::string level = (dir.Path / "levels/default/001.json").string();
        const CliRun run = RunCli({"validate", level, "--content", dir.Path.string()});
        EXPECT_EQ(run.Exit, 2) << run.Out << run.Err;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        // The game itself ignores the member: solving reads as it does.
        EXPECT_EQ(RunCli({"solve", level, "--content", dir.Path.string()}).Exit, 0);
    }
}

TEST(ContentCli, GenerateWritesTheRecipesLevel) {
    TempDir dir("liftwell-content-generate");
    const CliRun run =
        RunCli({"generate", "--recipe", "default-003", "--out", dir.Path.string(), "--seed", "4"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const auto file = dir.Path / "default" / "003.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Numbering is checked for a folder but not for a file named by itself, so the same level
    // fails one way and passes the other.
    EXPECT_EQ(RunCli({"validate", dir.Path.string()}).Exit, 1) << "a lone 003.json leaves a gap before it";
    EXPECT_EQ(RunCli({"validate", file.string()}).Exit, 0);
}

struct BadInput {
    // Becomes the end of the test's name, so it must be unique and made of characters GoogleTest
    // accepts there, such as letters and digits.
    const char* Name;
    std::vector<std::string> Args;
    const char* Message;  // part of the message on stderr
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadInput's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const BadInput& b, std::ostream* os) {
    *os << b.Name;
}

class ContentCliBadInput : public ::testing::TestWithParam<BadInput> {};

// To find the last line, the search for a newline starts before the final one: in "a\nb\n" it
// starts at index 2, finds index 1 and leaves "b\n". With a single line rfind gives npos, and npos
// + 1 wraps to 0, so the whole text is taken.
TEST_P(ContentCliBadInput, ExitsTwoWithAMessage) {
    const CliRun run = RunCli(GetParam().Args);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_TRUE(run.Out.empty()) << run.Out;
    EXPECT_NE(run.Err.find(GetParam().Message), std::string::npos) << run.Err;
    // The message is the last line; progress lines may come before it.
    const std::string last = run.Err.substr(run.Err.rfind('\n', run.Err.size() - 2) + 1);
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    EXPECT_EQ(last.rfind("liftwell-content: ", 0), 0u) << run.Err;
}

// One row is one test, named by the lambda at the end, such as
// ContentCli/ContentCliBadInput.ExitsTwoWithAMessage/LimitZero. Several rows on broken files
// include the JSON pointer, so the place of the fault is checked as well as its kind. A file that
// doesn't load gives validate status 2, while a level that loads and fails its checks gives 1.
INSTANTIATE_TEST_SUITE_P(
    ContentCli, ContentCliBadInput,
    ::testing::Values(
        BadInput{"NoCommand", {}, "missing the command"},
        BadInput{"UnknownCommand", {"sort"}, "unknown command 'sort'"},
        BadInput{"UnknownOption", {"solve", ToolFixture("tiny.json"), "--fast"}, "unknown option '--fast'"},
        BadInput{"SolveWithoutFile", {"solve"}, "solve needs a level file"},
        BadInput{
            "SolveTwoFiles", {"solve", ToolFixture("tiny.json"), ToolFixture("tiny.json")}, "one level file"},
        BadInput{"SolveMissingFile", {"solve", "/nonexistent/level.json"}, "does not exist"},
        BadInput{"SolveBrokenFile", {"solve", ToolFixture("broken.json")}, "malformed JSON"},
        BadInput{"LimitZero", {"solve", ToolFixture("tiny.json"), "--limit", "0"}, "--limit '0'"},
        BadInput{"LimitNotANumber", {"solve", ToolFixture("tiny.json"), "--limit", "many"}, "--limit 'many'"},
        BadInput{
            "LimitWithoutValue", {"solve", ToolFixture("tiny.json"), "--limit"}, "--limit needs a value"},
        BadInput{"ContentMissing",
                 {"solve", ToolFixture("tiny.json"), "--content", "/nonexistent"},
                 "does not exist"},
        BadInput{"GenerateWithoutRecipe", {"generate"}, "either --recipe NAME or --all"},
        BadInput{"GenerateBoth",
                 {"generate", "--all", "--recipe", "default-001"},
                 "either --recipe NAME or --all"},
        BadInput{"GenerateUnknownRecipe", {"generate", "--recipe", "default-999"}, "no recipe 'default-999'"},
        BadInput{"SeedNotANumber", {"generate", "--all", "--seed", "-1"}, "--seed '-1'"},
        BadInput{"SeedOnSolve", {"solve", ToolFixture("tiny.json"), "--seed", "2"}, "belong to generate"},
        BadInput{"ProveOnSolve",
                 {"solve", ToolFixture("tiny.json"), "--prove"},
                 "--prove and --jobs belong to validate"},
        BadInput{"ValidateNothing", {"validate"}, "at least one folder"},
        BadInput{"ValidateMissing", {"validate", "/nonexistent/levels"}, "does not exist"},
        BadInput{"ValidateBroken", {"validate", ToolFixture("broken.json")}, "do not load"},
        BadInput{"ValidateNumberBeyondADouble",
                 {"validate", BrokenFixture("number_overflow.json")},
                 "number_overflow.json at /Id: the number 1e999 at line 2, column 13 is beyond the range"},
        BadInput{"ValidateNestedTooDeep",
                 {"validate", BrokenFixture("deep_solution.json")},
                 "deep_solution.json at /Solution/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"},
        BadInput{
            "ValidateFarPlace",
            {"validate", BrokenFixture("far_place.json")},
            "far_place.json at /Template/floors/0/parts/0/places/0/position/0: a position of 1000000000"},
        BadInput{"ValidateNegativeCount",
                 {"validate", BrokenFixture("negative_count.json")},
                 "negative_count.json at /TotalCharacters: TotalCharacters is -5"},
        BadInput{"ValidateMisspeltMember",
                 {"validate", ToolFixture("../content/misspelt/duration.json")},
                 "duration.json at /Duraton: unknown member \"Duraton\"; did you mean \"Duration\"?"},
        BadInput{"SolveNumberBeyondADouble",
                 {"solve", BrokenFixture("number_overflow.json")},
                 "number_overflow.json at /Id: the number 1e999"},
        BadInput{"RecipesWithArgument", {"recipes", "x"}, "takes no arguments"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Halvex::ContentTool
