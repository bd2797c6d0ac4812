// The desktop program refusing broken content at start: exit status 2 and one line naming the
// file, the JSON path and the fault, before anything is drawn or written.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    // Stays distinct from real exit statuses, which are 0 to 255, so a program that did not exit
    // normally cannot pass for one that refused its content.
    int Exit = -1;
    std::string Out, Err;
};

// Runs the program through the shell and waits for it to end. popen hands back a single stream, so
// standard output comes through the pipe while standard error goes to a scratch file that is read
// afterwards.
ProgramRun Desktop(const std::string& args) {
    // The process id keeps test processes that run side by side from sharing this file. Runs
    // within one process follow each other and reuse the name.
    const std::filesystem::path err = std::filesystem::temp_directory_path() /
                                      ("liftwell-start-test-" + std::to_string(::getpid()) + ".err");
    const std::string command = std::string(LIFTWELL_DESKTOP) + " " + args + " 2>" + err.string();
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.Out.append(buffer.data(), n);
    // pclose waits for the program to end, so the error file is complete before it is read below.
    const int status = ::pclose(pipe);
    // A program killed by a signal has no exit status and is reported as -1.
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(err);
    run.Err.assign(std::istreambuf_iterator<char>(e), {});
    std::filesystem::remove(err);
    return run;
}

// A scratch folder, removed afterwards.
struct TempDir {
    std::filesystem::path Path;
    // Clears whatever an earlier process with the same id left behind, so each test starts empty.
    // The path is the same for every TempDir in a process, so two must not be alive at once: the
    // second would wipe the first.
    TempDir()
        : Path(std::filesystem::temp_directory_path() / ("liftwell-start-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    // Runs on early returns too, so a failed ASSERT leaves no folder behind.
    ~TempDir() { std::filesystem::remove_all(Path); }
};

// Exactly one newline means that the prefix and the message stand on the same line and that
// nothing else was printed to standard error.
void ExpectRefused(const ProgramRun& run, const std::string& message) {
    EXPECT_EQ(run.Exit, 2) << run.Err;
    EXPECT_NE(run.Err.find("liftwell: content error in "), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
}

TEST(DesktopStart, RefusesABrokenLevelFile) {
    TempDir dir;
    const std::string broken = std::string(LIFTWELL_FIXTURES_DIR) + "/content/broken/";
    // Begins with a space because it is appended straight after the file name.
    const std::string shot = " --screenshot " + (dir.Path / "shot.png").string() + " --size 108x192";
    ExpectRefused(Desktop("--level-file " + broken + "number_overflow.json" + shot),
                  "number_overflow.json at /Id: the number 1e999");
    ExpectRefused(Desktop("--level-file " + broken + "deep_solution.json" + shot),
                  "deep_solution.json at /Solution/0/0/0/0/0/0/0/0/0/0/");
    ExpectRefused(Desktop("--level-file " + broken + "far_place.json" + shot),
                  "far_place.json at /Template/floors/0/parts/0/places/0/position/0");
    // All three runs were given this path, so one check at the end shows that none of them wrote
    // an image.
    EXPECT_FALSE(std::filesystem::exists(dir.Path / "shot.png"));
}

// A copy of the shipped content with one JSON file changed by `edit`.
std::filesystem::path BrokenContentCopy(const TempDir& dir, const std::string& file,
                                        const std::function<void(nlohmann::json&)>& edit) {
    // The copy does not overwrite, so an existing file would make it throw. Each call therefore
    // needs a fresh TempDir.
    const std::filesystem::path content = dir.Path / "content";
    std::filesystem::copy(LIFTWELL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::ifstream in(content / file);
    nlohmann::json json = nlohmann::json::parse(in);
    // Closed before the same file is opened again for writing.
    in.close();
    edit(json);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program is started on it.
    std::ofstream(content / file) << json.dump(2);
    return content;
}

TEST(DesktopStart, RefusesABrokenFileOfTheContentFolder) {
    struct Case {
        std::string File;
        std::function<void(nlohmann::json&)> Edit;
        std::string Message;
    };
    // Both edits leave well-formed JSON, so the refusal must come from checking the values: a
    // negative count in the first case, an unknown kind in the second.
    const std::vector<Case> cases = {
        {"levels/default/002.json", [](nlohmann::json& j) { j["TotalCharacters"] = -5; },
         "002.json at /TotalCharacters: TotalCharacters is -5"},
        {"screens/UIGalleryCanvas.json", [](nlohmann::json& j) { j["components"][0]["kind"] = "Canvass"; },
         "UIGalleryCanvas"},
    };
    for (const Case& c : cases) {
        // Made anew in each pass, so every case breaks one file of an otherwise intact copy.
        TempDir dir;
        const std::filesystem::path content = BrokenContentCopy(dir, c.File, c.Edit);
        ExpectRefused(Desktop("--content-dir " + content.string() + " --screenshot " +
                              (dir.Path / "shot.png").string() + " --size 108x192"),
                      c.Message);
        EXPECT_FALSE(std::filesystem::exists(dir.Path / "shot.png")) << c.File;
    }
}

}  // namespace
