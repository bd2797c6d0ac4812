// liftwell-sim run as a program on small level files.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the simulator as a child process and checks what a caller of the program sees: exit status,
// lines on stdout and text on stderr. Sim starts a command line through the shell, waits for it to
// end and returns the three in a SimRun. A typical test asserts the exit status first, with stderr
// as the failure text, then the number of lines, and only then reads a line by its index. Lines
// are compared as raw text where key order and spacing matter, or go through Parse to have single
// fields checked. Tests share no state in memory, and scratch paths carry the process id.
struct SimRun {
    int Exit = -1;
    std::vector<std::string> Lines;
    std::string Err;
};

// The path goes into a shell command without quotes, so a name with a space would arrive as two
// arguments.
std::string Fixture(const std::string& name) {
    return std::string(LIFTWELL_FIXTURES_DIR) + "/sim/" + name;
}
std::string Broken(const std::string& name) {
    return std::string(LIFTWELL_FIXTURES_DIR) + "/content/broken/" + name;
}

// `args` is handed to the shell as written, so spaces separate arguments. Stdout comes through the
// pipe and stderr through a file, because popen reads back only one stream. The order matters:
// drain the pipe, wait for the end, and only then read the error file.
SimRun Sim(const std::string& args) {
    // The process id keeps two test processes running at once from writing the same file. Within
    // one process the calls follow each other, so a single name is enough.
    std::filesystem::path err =
        std::filesystem::temp_directory_path() / ("liftwell-sim-test-" + std::to_string(::getpid()) + ".err");
    std::string command = std::string(LIFTWELL_SIM) + " " + args + " 2>" + err.string();
    SimRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    // The loop below reads until fread returns 0, at the end of the output. Reading it all before
    // pclose keeps a program with much output from blocking on a full pipe.
    std::array<char, 4096> buffer{};
    std::string out;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // Waits for the command to end, so the error file is complete when it is read below.
    int status = ::pclose(pipe);
    // The wait status is not the exit code itself and has to be unpacked. After an end by signal
    // there is no code, and -1 can't be mistaken for one, as exit codes run from 0 to 255.
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    // getline drops the newline, and the one ending the last line adds no empty entry. Empty
    // output therefore gives an empty Lines, while a blank line in between would count.
    for (std::string line; std::getline(lines, line);) run.Lines.push_back(line);
    std::ifstream e(err);
    // The `{}` is the end-of-stream iterator, so the whole text is taken with its newlines, which
    // SimBadInput counts.
    run.Err.assign(std::istreambuf_iterator<char>(e), {});
    std::filesystem::remove(err);
    return run;
}

// A data folder for one game run that nothing else uses (created by the program when it runs).
std::string ScratchDir() {
    // Each call in one process gives the same path. Tests that let a game run to its end add a
    // suffix of their own, such as "-flags", to keep their saved data apart.
    return (std::filesystem::temp_directory_path() / ("liftwell-sim-game-" + std::to_string(::getpid())))
        .string();
}

// The ordered type keeps the keys as the program wrote them, so dump() gives back text that can be
// compared with a literal. A line that isn't JSON throws, which fails the test.
nlohmann::ordered_json Parse(const std::string& line) {
    return nlohmann::ordered_json::parse(line);
}

TEST(Sim, FourPlaceCabinExchangeAtTheStart) {
    SimRun run = Sim("level " + Fixture("four-place-cabin.json"));
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // Without taps there are just two lines: the state after the start and the result.
    ASSERT_EQ(run.Lines.size(), 2u);
    // Compared as text, so key order, the lack of spaces and the order of the events are fixed
    // too. A new field in the line needs a change here.
    EXPECT_EQ(
        run.Lines[0],
        R"({"after":"start","steps":10,"floors":[{"category":"Group2","completed":false,"places":[["Group2","Group2","Group2",null]]},)"
        R"({"category":"Group5","completed":false,"places":[[null,"Group7"]]}],"cabin":["Group7","Group5",null,null],)"
        R"("sorted":0,"events":["OnStepsChanged","OnMoveStarted","OnMoveCompleted"]})");
    EXPECT_EQ(Parse(run.Lines[1])["result"], "playing");
}

// The expected values are compared with dump(), so they must be written without spaces and in the
// program's order of places.
struct WorkedCase {
    const char* File;
    const char* Floor0;  // places of floor 0 after the start, as JSON
    const char* Cabin;
};

class WorkedExchanges : public ::testing::TestWithParam<WorkedCase> {};

// Only the start line matters here: the exchange under test happens on arrival at the first floor,
// before any tap.
TEST_P(WorkedExchanges, MatchTheRule) {
    SimRun run = Sim("level " + Fixture(GetParam().File));
    ASSERT_EQ(run.Exit, 0) << run.Err;
    auto start = Parse(run.Lines.at(0));
    // `places` is a list of lists, hence the double brackets in the expected text.
    EXPECT_EQ(start["floors"][0]["places"].dump(), GetParam().Floor0);
    EXPECT_EQ(start["cabin"].dump(), GetParam().Cabin);
}

// No name generator is given, so the cases appear by number, /0 and /1, in the order written here.
INSTANTIATE_TEST_SUITE_P(Sim, WorkedExchanges,
                         ::testing::Values(WorkedCase{"fat-character.json",
                                                      R"([[null,"Group3*","Group3*","Group3"]])",
                                                      R"(["Group1","Group1",null,null])"},
                                           WorkedCase{"boarding-only.json", R"([[null,"Group1",null]])",
                                                      R"(["Group3","Group3",null])"}));

TEST(Sim, TapsPlayTheLevelToTheEnd) {
    // Floor 1 wants Group3: the two boarders get off there, and the Group1 standing there comes down.
    SimRun run = Sim("level " + Fixture("boarding-only.json") + " --taps 1,0");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // One line for the start, one for each of the two taps, and the result.
    ASSERT_EQ(run.Lines.size(), 4u);
    auto tap1 = Parse(run.Lines[1]);
    EXPECT_EQ(tap1["after"], "tap 1");
    EXPECT_EQ(tap1["floors"][1]["completed"], true);
    EXPECT_EQ(tap1["sorted"], 1);
    auto result = Parse(run.Lines[3]);
    // The prefix is exactly 34 characters long and ends after `"moves":`. The steps are 10 after
    // the start, and two taps leave 8. A change to the literal needs a new length.
    EXPECT_EQ(result.dump().substr(0, 34), R"({"result":"won","steps":8,"moves":)");
    EXPECT_EQ(result["moves"], 2);
    EXPECT_GT(result["time"].get<double>(), 0.0);
    // At most four decimals.
    std::string time = result["time"].dump();
    // For "11.7" the dot is at 2 and the size is 4, so 4 - 2 - 1 = 1 decimal. Text without a dot
    // has no decimals and passes.
    auto dot = time.find('.');
    EXPECT_TRUE(dot == std::string::npos || time.size() - dot - 1 <= 4) << time;
}

TEST(Sim, StartFloorStartsWhereTheFirstTouchLands) {
    SimRun run = Sim("level " + Fixture("boarding-only.json") + " --start-floor 1");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    auto start = Parse(run.Lines.at(0));
    EXPECT_EQ(start["floors"][1]["completed"], true);  // the first trip went to floor 1
    EXPECT_EQ(start["steps"], 10);                     // and cost nothing
}

TEST(Sim, ShippedFirstLevelRunsFromTheRepositoryRoot) {
    SimRun run =
        Sim("level " + std::string(LIFTWELL_SOURCE_DIR) + "/content/levels/default/001.json --taps 1,0");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_GE(run.Lines.size(), 2u);
}

// --hint adds the game's hint to every line: followed on level 2 it names floor 1, then floor 0 with
// one move to go, then nothing once the level is won; level 3 played back and forth ends at a dead end.
TEST(Sim, HintNamesTheNextMoveOfAShortestWinOrADeadEnd) {
    const std::string levels = std::string(LIFTWELL_SOURCE_DIR) + "/content/levels/default/";
    // Lines[0] is the state before any tap and Lines[n] the one after tap n, so each hint must
    // agree with the tap that follows it: 1, then 0.
    SimRun won = Sim("level " + levels + "002.json --hint --taps 1,0");
    ASSERT_EQ(won.Exit, 0) << won.Err;
    ASSERT_GE(won.Lines.size(), 3u);
    EXPECT_EQ(Parse(won.Lines[0])["hint"], Parse(R"({"floor":1,"movesToWin":2})"));
    EXPECT_EQ(Parse(won.Lines[1])["hint"], Parse(R"({"floor":0,"movesToWin":1})"));
    EXPECT_TRUE(Parse(won.Lines[2])["hint"].is_null());

    SimRun lost = Sim("level " + levels + "003.json --hint --taps 1,0,1,0,1,0");
    ASSERT_EQ(lost.Exit, 0) << lost.Err;
    // The start and six taps make seven lines, so index 6 is the state after the last tap.
    ASSERT_GE(lost.Lines.size(), 7u);
    // The level could still be won in 3 moves at the start, so the dead end below comes from the
    // taps.
    EXPECT_EQ(Parse(lost.Lines[0])["hint"]["movesToWin"], 3);
    EXPECT_EQ(Parse(lost.Lines[6])["hint"], Parse(R"({"deadEnd":true})"));
}

struct BadInput {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* Name;
    // A std::string because the paths are joined at run time; the other two fields point to
    // literals.
    std::string Args;
    const char* Message;  // part of the one-line message on stderr
};

class SimBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(SimBadInput, ExitsTwoWithOneLineAndNothingOnStdout) {
    SimRun run = Sim(GetParam().Args);
    EXPECT_EQ(run.Exit, 2);
    // The streamed text is evaluated only when the check fails, and then there is a first line.
    // front() is not called on an empty list.
    EXPECT_TRUE(run.Lines.empty()) << run.Lines.front();
    EXPECT_NE(run.Err.find(GetParam().Message), std::string::npos) << run.Err;
    // Exactly one newline means one complete line, so a second message or a usage text after it
    // would fail.
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
}

// Messages are matched as parts, so a path may be cut short, as in the NestedTooDeep case. Where a
// game case pairs a wrong flag with x.txt, the complaint has to be about the flag and not about
// the script.
INSTANTIATE_TEST_SUITE_P(
    Sim, SimBadInput,
    ::testing::Values(
        BadInput{"MissingFile", "level /nonexistent/level.json", "does not exist"},
        BadInput{"BrokenFile", "level " + std::string(LIFTWELL_FIXTURES_DIR) + "/sim/../sim/broken.txt",
                 "broken.txt"},
        BadInput{"TapOutside", "level " + Fixture("boarding-only.json") + " --taps 1,7", "tap 7 is outside"},
        BadInput{"TapNotANumber", "level " + Fixture("boarding-only.json") + " --taps 1,two", "'two'"},
        BadInput{"StartFloorOutside", "level " + Fixture("boarding-only.json") + " --start-floor 9",
                 "--start-floor 9"},
        BadInput{"NoMode", "", "missing the mode"},
        BadInput{"UnknownOption", "level " + Fixture("boarding-only.json") + " --fast", "unknown option"},
        BadInput{"BadStep", "level " + Fixture("boarding-only.json") + " --step 0", "--step"},
        BadInput{"NumberBeyondADouble", "level " + Broken("number_overflow.json"),
                 "number_overflow.json at /Id: the number 1e999"},
        BadInput{"NestedTooDeep", "level " + Broken("deep_solution.json"),
                 "deep_solution.json at /Solution/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"},
        BadInput{"FarPlace", "level " + Broken("far_place.json"),
                 "far_place.json at /Template/floors/0/parts/0/places/0/position/0"},
        BadInput{"WidePart", "level " + Broken("wide_part.json"),
                 "wide_part.json at /Template/floors/1/parts/0/width"},
        BadInput{"NegativeCount", "level " + Broken("negative_count.json"),
                 "negative_count.json at /TotalCharacters"},
        BadInput{"HintOnATowerLevel",
                 "level " + std::string(LIFTWELL_SOURCE_DIR) + "/content/levels/default/005.json --hint",
                 "--hint is for plain and bonus levels"},
        BadInput{"LevelWithAGameFlag", "level " + Fixture("boarding-only.json") + " --data-dir /tmp/x",
                 "level: --data-dir belongs to the game mode"},
        BadInput{"GameWithoutDataDir", "game --script " + Fixture("one-dump.txt"),
                 "game: --data-dir DIR is needed"},
        BadInput{"GameWithoutScript", "game --data-dir " + ScratchDir(), "game: --script FILE.txt is needed"},
        BadInput{"GameWithALevelFlag", "game --data-dir " + ScratchDir() + " --script x.txt --taps 1",
                 "game: --taps belongs to the level mode"},
        BadInput{"GameScriptTypo",
                 "game --data-dir " + ScratchDir() + " --script " + Fixture("bad-script.txt"),
                 "bad-script.txt: line 3: unknown command \"wiat\""},
        BadInput{"GameScriptMissing", "game --data-dir " + ScratchDir() + " --script /nonexistent/s.txt",
                 "/nonexistent/s.txt: cannot be read"},
        BadInput{"GameAdsMode", "game --data-dir " + ScratchDir() + " --script x.txt --ads maybe",
                 "--ads: 'maybe' is not one of ready, fail, early, off"},
        BadInput{"GamePublisherSwitch",
                 "game --data-dir " + ScratchDir() + " --script x.txt --publisher Nope=1",
                 "--publisher: publisher switch \"Nope\" is unknown"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Sim, HelpExplainsTheCommandLine) {
    // Help that was asked for goes to stdout with status 0, unlike the errors above, which use
    // stderr and status 2.
    SimRun run = Sim("--help");
    EXPECT_EQ(run.Exit, 0);
    ASSERT_GT(run.Lines.size(), 1u);
    EXPECT_NE(run.Lines[0].find("usage: liftwell-sim level FILE.json"), std::string::npos);
    EXPECT_NE(run.Lines[2].find("liftwell-sim game --data-dir DIR --script FILE.txt"), std::string::npos);
}

TEST(Sim, GameModeTakesThePublisherFlagsAndWritesInItsDataFolder) {
    std::filesystem::path dir = ScratchDir() + "-flags";
    // Process ids get reused, so an earlier run that was cut short may have left this folder. It
    // must be gone for the exists() check below to show that the program made it.
    std::filesystem::remove_all(dir);
    SimRun run =
        Sim("game --data-dir " + dir.string() + " --script " + Fixture("one-dump.txt") +
            " --ads off --purchase cancel --billing fail --publisher RemoteValues.welcome=hi --clock-now");
    EXPECT_EQ(run.Exit, 0) << run.Err;
    ASSERT_EQ(run.Lines.size(), 1u);
    EXPECT_EQ(Parse(run.Lines[0])["sequence"], "Default");
    EXPECT_TRUE(std::filesystem::exists(dir)) << "the data folder is made when missing";
    std::filesystem::remove_all(dir);
}

// --lang switches the game's texts after the start: an unknown name is refused, a shipped language
// runs quietly, and a damaged language file is reported with its file and line without stopping
// the run.
TEST(Sim, LangSwitchesAfterTheStartAndReportsADamagedFile) {
    namespace fs = std::filesystem;
    // Starts with a space so that it can follow "level" directly; the three runs differ only in
    // what is added behind it.
    const std::string level = " " + Fixture("boarding-only.json") + " --taps 1";
    SimRun unknown = Sim("level" + level + " --lang Klingon");
    EXPECT_EQ(unknown.Exit, 2);
    EXPECT_NE(unknown.Err.find("--lang: 'Klingon' is not a language; write one of English,"),
              std::string::npos)
        << unknown.Err;

    SimRun russian = Sim("level" + level + " --lang Russian");
    EXPECT_EQ(russian.Exit, 0) << russian.Err;
    // Stricter than the exit status: a warning about the shipped Russian texts would fail here.
    EXPECT_EQ(russian.Err, "");

    // The shipped content with a Russian file that names a key twice.
    fs::path content = fs::temp_directory_path() / ("liftwell-sim-lang-" + std::to_string(::getpid()));
    fs::remove_all(content);
    // `lang` is made as a real folder and skipped by the loop below. Were it a link, the damaged
    // Russian.xml would be written into the shipped content.
    fs::create_directories(content / "lang" / "Russian");
    for (auto& entry : fs::directory_iterator(fs::path(LIFTWELL_SOURCE_DIR) / "content"))
        if (entry.path().filename() != "lang")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    fs::create_directory_symlink(fs::path(LIFTWELL_SOURCE_DIR) / "content" / "lang" / "English",
                                 content / "lang" / "English");
    std::ofstream(content / "lang" / "Russian" / "Russian.xml")
        << "<strings>\n<string key=\"play\">A</string>\n<string key=\"play\">B</string>\n</strings>\n";
    SimRun damaged = Sim("level" + level + " --lang Russian --content-dir " + content.string());
    // remove_all deletes the links themselves and does not follow them, so the shipped content
    // stays. It comes before the checks so that a failed one leaves nothing behind.
    fs::remove_all(content);
    EXPECT_EQ(damaged.Exit, 0) << damaged.Err;
    // As many lines as with the intact file: the damage cost no part of the run.
    EXPECT_EQ(damaged.Lines.size(), russian.Lines.size());
    EXPECT_NE(damaged.Err.find("Russian.xml line 3: Key play already exists in string dictionary!"),
              std::string::npos)
        << damaged.Err;
}

// A duel: the opponent plays by itself, every line shows both cabins, the events say whose cabin
// raised them, and the match runs on after the taps to a named winner.
TEST(Sim, ADuelIsPlayedAgainstTheOpponentToANamedWinner) {
    const std::string level = std::string(LIFTWELL_SOURCE_DIR) + "/content/levels/duel/003.json";
    SimRun run = Sim("level " + level + " --taps 1 --seed 4 --autoplay");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    ASSERT_GE(run.Lines.size(), 4u);  // start, the tap, the end, the result
    // Stops before the last line, which is the result and has no events.
    for (size_t i = 0; i + 1 < run.Lines.size(); ++i) {
        auto line = Parse(run.Lines[i]);
        EXPECT_TRUE(line.contains("opponentCabin") && line.contains("opponentSorted")) << run.Lines[i];
        for (const auto& e : line["events"]) {
            const std::string name = e.get<std::string>();
            // rfind with position 0 can match only at the beginning, so this tests for a prefix.
            const bool sided = name.rfind("player:", 0) == 0 || name.rfind("opponent:", 0) == 0;
            EXPECT_TRUE(sided || name.rfind("OnLevel", 0) == 0 || name == "OnStepsChanged") << name;
        }
    }
    // The state after the last tap's play-out stands just before the result.
    EXPECT_EQ(Parse(run.Lines[run.Lines.size() - 2])["after"], "end");
    auto result = Parse(run.Lines.back());
    ASSERT_NE(result["result"], "playing") << run.Lines.back();
    const int p = result["sorted"], a = result["opponentSorted"];
    // A tie goes to the opponent: with 3 against 3, `p > a` is false, so the winner is "opponent"
    // and the result "failed".
    EXPECT_EQ(result["winner"], p > a ? "player" : "opponent");
    EXPECT_EQ(result["result"], p > a ? "won" : "failed");
    // The same seed plays the same match.
    EXPECT_EQ(Sim("level " + level + " --taps 1 --seed 4 --autoplay").Lines, run.Lines);
    EXPECT_EQ(Sim("game --autoplay --data-dir /tmp --script x.txt").Exit, 2);
}

// A tower: each line adds the player's level and, per floor, the levels of the enemies still
// standing. Floor 1 (3 and 7) first makes him strong enough for floor 2 (9).
TEST(Sim, TowerLevelWonFloorByFloor) {
    SimRun run = Sim("level " + Fixture("tower.json") + " --taps 1,0,2");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // The start, three taps and the result.
    ASSERT_EQ(run.Lines.size(), 5u);
    EXPECT_EQ(
        run.Lines[0],
        R"({"after":"start","steps":-1,"floors":[{"category":"Group1","completed":true,"places":[[null,null]],"enemies":[]},)"
        R"({"category":"Group2","completed":false,"places":[["Group2","Group2"]],"enemies":[3,7]},)"
        R"({"category":"Group3","completed":false,"places":[["Group3",null]],"enemies":[9]}],"cabin":["Group1",null],)"
        R"("sorted":0,"player":5,"events":["OnStepsChanged","OnMoveStarted"]})");
    // Each beaten enemy's level is added to the player's: 5 + 3 = 8, which is enough for the 7,
    // and 8 + 7 = 15.
    EXPECT_EQ(
        run.Lines[1],
        R"({"after":"tap 1","steps":-1,"floors":[{"category":"Group1","completed":true,"places":[[null,null]],"enemies":[]},)"
        R"({"category":"Group2","completed":true,"places":[["Group2","Group2"]],"enemies":[]},)"
        R"({"category":"Group3","completed":false,"places":[["Group3",null]],"enemies":[9]}],"cabin":["Group1",null],)"
        R"("sorted":0,"player":15,"events":["OnMoveStarted","OnFightCompleted"]})");
    EXPECT_EQ(Parse(run.Lines[2])["events"], nlohmann::ordered_json::array({"OnMoveStarted"}));  // cleared
    // 15 beats the 9 on floor 2, and 15 + 9 = 24.
    EXPECT_EQ(Parse(run.Lines[3])["player"], 24);
    EXPECT_EQ(Parse(run.Lines[3])["events"],
              nlohmann::ordered_json::array({"OnMoveStarted", "OnLevelCompleted", "OnFightCompleted"}));
    // The steps stay at -1 and the moves at 0, although three taps were played. The time is
    // compared exactly, so a change to how long a trip or a fight takes changes this line.
    EXPECT_EQ(run.Lines[4], R"({"result":"won","steps":-1,"moves":0,"time":11.7})");
}

// Straight to the strong floor: he dies, the level fails, and the locked cabin takes no more taps.
TEST(Sim, TowerLevelLostToAStrongerEnemy) {
    SimRun run = Sim("level " + Fixture("tower.json") + " --taps 2,1");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    ASSERT_EQ(run.Lines.size(), 4u);
    const auto died = Parse(run.Lines[1]);
    // A lost fight adds nothing: he still has the 5 he started with, and the 9 still stands.
    EXPECT_EQ(died["player"], 5);
    EXPECT_EQ(died["floors"][2]["enemies"], nlohmann::ordered_json::array({9}));
    EXPECT_EQ(died["events"],
              nlohmann::ordered_json::array({"OnMoveStarted", "OnLevelFailed", "OnPlayerDie"}));
    // The tap after the loss still gets its line, but with no events, since the cabin doesn't set
    // off.
    EXPECT_EQ(Parse(run.Lines[2])["events"], nlohmann::ordered_json::array());
    EXPECT_EQ(Parse(run.Lines[3])["result"], "failed");
}

// A chest level: each line adds the bearer's key, his collected coins and, per floor, the locks of
// the chests still closed. Floor 1's Group3 chest hands over the Group5 key that its second chest
// and floor 2's chest take.
TEST(Sim, ChestLevelOpenedFloorByFloor) {
    SimRun run = Sim("level " + Fixture("chest.json") + " --taps 1,2");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    ASSERT_EQ(run.Lines.size(), 4u);
    const auto start = Parse(run.Lines[0]);
    EXPECT_EQ(start["key"], "Group3");
    EXPECT_EQ(start["money"], 0);
    EXPECT_EQ(start["floors"][1]["chests"], nlohmann::ordered_json::array({"Group3", "Group5"}));
    const auto first = Parse(run.Lines[1]);
    // One trip opens both chests: the Group3 key opens the first, whose Group5 key then opens the
    // second. The key shown is the one held after the whole trip.
    EXPECT_EQ(first["key"], "Group5");
    EXPECT_EQ(first["money"], 50);
    EXPECT_EQ(first["floors"][1]["chests"], nlohmann::ordered_json::array());
    EXPECT_EQ(first["events"], nlohmann::ordered_json::array({"OnMoveStarted", "OnFightCompleted"}));
    // Floor 2's chest adds 10 to the 50 from floor 1.
    EXPECT_EQ(Parse(run.Lines[2])["money"], 60);
    EXPECT_EQ(Parse(run.Lines[3])["result"], "won");
}

// Straight to floor 2: its Group5 lock does not take the Group3 key; he dies with nothing
// collected and the locked cabin takes no more taps.
TEST(Sim, ChestLevelLostAtAWrongChest) {
    SimRun run = Sim("level " + Fixture("chest.json") + " --taps 2,1");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    ASSERT_EQ(run.Lines.size(), 4u);
    const auto died = Parse(run.Lines[1]);
    // Floor 1 was not visited before the loss, so none of its 50 coins were collected.
    EXPECT_EQ(died["money"], 0);
    EXPECT_EQ(died["events"],
              nlohmann::ordered_json::array({"OnMoveStarted", "OnLevelFailed", "OnPlayerDie"}));
    EXPECT_EQ(Parse(run.Lines[2])["events"], nlohmann::ordered_json::array());
    EXPECT_EQ(Parse(run.Lines[3])["result"], "failed");
}

}  // namespace

// Levels 1 to 12 played through the end screens (the game script of that name), then a new start on
// the same data folder: it opens on level 13 with the money the quit wrote.
TEST(Sim, ANewStartAfterTwelveLevelsOpensLevelThirteenWithTheSameMoney) {
    namespace fs = std::filesystem;
    // Both runs use this folder, so it is cleared only before the first and after the second.
    // Clearing it in between would lose the progress under test.
    fs::path dir = ScratchDir() + "-twelve";
    fs::remove_all(dir);
    const std::string scripts = std::string(LIFTWELL_SOURCE_DIR) + "/tests/headless/game/";
    SimRun played = Sim("game --data-dir " + dir.string() + " --script " + scripts + "levels-1-to-12.txt");
    ASSERT_EQ(played.Exit, 0) << played.Err;
    ASSERT_FALSE(played.Lines.empty());
    // The last line printed is the state at the quit, and the second run is measured against it.
    auto quit = Parse(played.Lines.back());
    // The index counts from 0, so 12 after twelve levels means the thirteenth, titled "LEVEL 13"
    // below.
    ASSERT_EQ(quit["level"]["index"], 12);

    // Lies beside the data folder, not in it, so the second start finds only what the first run
    // left there.
    const fs::path start = fs::path(ScratchDir() + "-twelve-start.txt");
    std::ofstream(start) << "wait 3\ndump\n";
    SimRun again = Sim("game --data-dir " + dir.string() + " --script " + start.string());
    fs::remove(start);
    ASSERT_EQ(again.Exit, 0) << again.Err;
    // The script has a single dump, so there is a single line.
    ASSERT_EQ(again.Lines.size(), 1u);
    auto menu = Parse(again.Lines[0]);
    EXPECT_EQ(menu["sequence"], "Default");
    EXPECT_EQ(menu["level"]["index"], 12);
    EXPECT_EQ(menu["level"]["title"], "LEVEL 13");
    EXPECT_EQ(menu["money"], quit["money"]);
    // Without this, the comparison above would also hold if both runs showed 0.
    EXPECT_GT(menu["money"].get<int>(), 0);
    fs::remove_all(dir);
}
