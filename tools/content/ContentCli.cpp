/*
 * Runs one command from parsed arguments to an exit status, with answers on the output stream and
 * complaints about bad input on the error stream. Solve, generate and validate each resolve the
 * content folder and load a ToolContent, which the solver, generator or validator then works from.
 * Solving picks the solver by the level's type; generating writes each level as soon as it is
 * made, so levels finished before a failure stay on disk. Validating spreads the files over worker
 * processes and stores the answers by file index, so the report keeps its order whichever worker
 * ends first. Exceptions that a command lets through become status 2 in Run.
 */
#include "tools/content/ContentCli.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <stdexcept>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLocation.h"
#include "game/flow/content/LevelSettings.h"
#include "tools/content/ChestSolver.h"
#include "tools/content/CliOptions.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/LevelTable.h"
#include "tools/content/LevelValidator.h"
#include "tools/content/Progress.h"
#include "tools/content/RecipeTable.h"
#include "tools/content/ToolContent.h"
#include "tools/content/TowerSolver.h"
#include "tools/content/detail/ForkPool.h"

namespace Halvex::ContentTool {

namespace {

std::string JoinTaps(const std::vector<int>& taps) {
    return fmt::format("{}", fmt::join(taps, ","));
}

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a long run does not distort the
// figure.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Written whole to a temporary file first, so a failed run never leaves half a level behind.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    // A folder that already exists is no error here; ec is set only when the folder cannot be
    // made.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw std::runtime_error(
            fmt::format("cannot create the folder {}: {}", file.parent_path().string(), ec.message()));
    // The temporary file lies beside its target, so the rename stays inside one file system. For
    // 001.json it is 001.json.tmp, whose extension the search for *.json in Validate passes over
    // if one is left behind.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename. The explicit flush brings a write
        // error, such as a full disk, to light while the old level is still in place.
        std::ofstream stream(temp, std::ios::binary | std::ios::trunc);
        stream << text;
        if (!stream.flush()) throw std::runtime_error(fmt::format("cannot write {}", temp.string()));
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), ec.message()));
}

// NNN.json files of a catalogue folder numbered beyond what the table makes.
std::vector<std::filesystem::path> StaleLevelFiles(const std::filesystem::path& folder, size_t count) {
    // With a count of 40, 040.json is kept and 041.json is listed, while 41.json is ignored
    // because its name has only 7 characters. A folder that cannot be opened sets ec and gives an
    // empty list.
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test must come first: it keeps substr(3) and begin() + 3 inside the name. The
        // digits are tested before stoi, which would throw on letters; it reads base 10, so
        // leading zeros do no harm.
        if (name.size() == 8 && name.substr(3) == ".json" &&
            std::all_of(name.begin(), name.begin() + 3, ::isdigit) &&
            static_cast<size_t>(std::stoi(name.substr(0, 3))) > count)
            stale.push_back(it->path());
    }
    // Directory iteration has no fixed order; sorting keeps the report of removed files the same
    // from run to run.
    std::sort(stale.begin(), stale.end());
    return stale;
}

// An absent --content-dir is passed on as an empty path. If no folder can be chosen, the reason is
// thrown, and Run prints it and returns 2.
std::filesystem::path ContentDirOf(const CliOptions& o) {
    std::string error;
    auto dir = Core::ContentLocation::Choose(o.Content.value_or(std::filesystem::path()),
                                             Core::ContentLocation::ForThisProgram(), error);
    if (!dir) throw std::runtime_error(error);
    return *dir;
}

}  // namespace

// Only references to the streams are kept, so both must outlive this object.
ContentCli::ContentCli(std::ostream& out, std::ostream& err, bool errIsTerminal)
    : _out(out), _err(err), _errIsTerminal(errIsTerminal) {}

// Returns the status for bad input, so a caller can report and leave in one statement.
int ContentCli::Fail(const std::string& message) {
    _err << "liftwell-content: " << message << "\n";
    return 2;
}

int ContentCli::Run(const std::vector<std::string>& args) {
    std::string error;
    const auto options = CliOptions::Parse(args, error);
    if (!options) return Fail(error);
    try {
        if (options->Command == "help") {
            _out << kContentUsage;
            return 0;
        }
        if (options->Command == "solve") return Solve(*options);
        if (options->Command == "generate") return Generate(*options);
        if (options->Command == "validate") return Validate(*options);
        // This is the fall-through for whatever the lines above did not take, so a new command
        // needs its own test above or it would print the recipes.
        return Recipes();
    } catch (const std::exception& e) {  // a ContentError names the file, the JSON path and the fault
        return Fail(e.what());
    }
}

int ContentCli::Solve(const CliOptions& o) {
    ToolContent content(ContentDirOf(o));
    const auto settings = content.Loader().LoadLevel(std::filesystem::absolute(o.Paths[0]));
    auto stage = content.NewStage();
    // A pointer, so that the level can be built inside the try block and used after it. The
    // solvers read this level, so the stage and the settings must stay alive until they are done.
    Core::Level* level = nullptr;
    try {
        level = &stage->Build(*settings);
    } catch (const std::exception& e) {
        return Fail(fmt::format("cannot build the level {}: {}", o.Paths[0], e.what()));
    }
    // Chest and tower levels return before the search options are set up, so --limit and MaxSteps
    // have no effect on their search.
    if (settings->Type == Core::LevelType::Chest) {
        const ChestSolveResult chest = ChestSolver(*level).Solve();
        if (!chest.Solved) {
            _out << fmt::format(
                "no win exists: every order of visits meets a wrong chest (searched {} states of opened "
                "floors and keys)\n",
                chest.States);
            return 1;
        }
        _out << "taps: " << JoinTaps(chest.Taps) << "\n"
             << "moves: " << LevelSolver::CountMoves(chest.Taps) << "\n"
             << fmt::format("searched: {} states of opened floors and keys\n", chest.States);
        return 0;
    }
    if (settings->Type == Core::LevelType::Tower) {
        const TowerSolveResult tower = TowerSolver(*level).Solve();
        if (!tower.Solved) {
            _out << fmt::format(
                "no win exists: every order of visits loses a fight (searched {} sets of "
                "cleared floors)\n",
                tower.States);
            return 1;
        }
        // Once the number of winning orders has reached kCountLimit it is printed as a lower
        // bound, with "or more" after it.
        _out << "taps: " << JoinTaps(tower.Taps) << "\n"
             << "moves: " << LevelSolver::CountMoves(tower.Taps) << "\n"
             << fmt::format("winning orders: {}{}\n", tower.WinningOrders,
                            tower.WinningOrders >= TowerSolver::kCountLimit ? " or more" : "")
             << fmt::format("searched: {} sets of cleared floors\n", tower.States);
        return 0;
    }
    SolveOptions solveOptions;
    solveOptions.NodeLimit = o.NodeLimit.value_or(SolveOptions::kDefaultNodeLimit);
    // A negative MaxSteps means the level has no cap on moves; the wording of the no-solution
    // answer below depends on the same rule.
    solveOptions.MaxMoves = settings->MaxSteps;
    const auto started = Clock::now();
    SolveResult result;
    try {
        result = LevelSolver(*level, stage->GetWorld()).Solve(solveOptions);
    } catch (const std::invalid_argument& e) {
        return Fail(fmt::format("cannot solve {}: {}", o.Paths[0], e.what()));
    }
    // Taken right after the search, so loading the content and building the level are not counted.
    const double seconds = SecondsSince(started);
    const std::string searched = fmt::format("{} states, {:.2f} s", result.Nodes, seconds);
    switch (result.Result) {
        case SolveResult::Outcome::Solved:
            _out << "taps: " << JoinTaps(result.Taps) << "\n"
                 << "moves: " << result.Moves << "\n"
                 << "searched: " << searched << "\n";
            // A different StepsToSolve is only noted: the level was solved, so the status stays 0.
            if (settings->StepsToSolve != result.Moves)
                _out << fmt::format("note: the file's StepsToSolve is {}\n", settings->StepsToSolve);
            return 0;
        // A finished search proves different things: without a cap no win exists at all, with a
        // cap of 20 only that none exists in 20 moves or fewer.
        case SolveResult::Outcome::NoSolution:
            _out << (settings->MaxSteps < 0 ? std::string("no win exists")
                                            : fmt::format("no win within MaxSteps {}", settings->MaxSteps))
                 << " (searched every state: " << searched << ")\n";
            return 1;
        // This outcome is open, not a proof that the level cannot be won, yet it shares status 1
        // because no solution was found.
        case SolveResult::Outcome::LimitReached:
            _out << fmt::format(
                "no win found within the limit of {} states ({}); raise --limit to search further\n",
                solveOptions.NodeLimit, searched);
            return 1;
        case SolveResult::Outcome::Cancelled:  // the command sets no cancel flag
            break;
    }
    return 1;
}

int ContentCli::Generate(const CliOptions& o) {
    std::vector<LevelRecipe> recipes;
    if (o.All) {
        recipes = RecipeTable::All();
    } else if (const LevelRecipe* r = RecipeTable::Find(o.Recipe)) {
        recipes.push_back(*r);
    } else {
        return Fail(fmt::format("there is no recipe '{}'; liftwell-content recipes lists them", o.Recipe));
    }
    // All chosen recipes are checked before content is loaded or a file is written, so one with
    // impossible numbers cannot stop the run halfway.
    for (const auto& r : recipes) LevelGenerator::Check(r);

    ToolContent content(ContentDirOf(o));
    const std::filesystem::path out =
        o.Out ? std::filesystem::absolute(*o.Out) : content.ContentDir() / "levels";
    const LevelGenerator generator(content, o.NodeLimit.value_or(SolveOptions::kDefaultNodeLimit));
    // One seed serves the whole run. LevelGenerator mixes it with the recipe's name, so a plain
    // level comes out the same whether it is made alone or with --all.
    const uint64_t seed = o.Seed.value_or(1);
    const auto started = Clock::now();
    // Filled in the order of recipes, and a failure returns early, so made[i] belongs to
    // recipes[i] when the table is printed.
    std::vector<GeneratedLevel> made;
    {
        Progress progress(_err, _errIsTerminal, "generate", recipes.size());
        for (size_t i = 0; i < recipes.size(); ++i) {
            const LevelRecipe& r = recipes[i];
            progress.Step(i + 1, r.Name);
            const auto levelStarted = Clock::now();
            GeneratedLevel level;
            // Caught here to give status 1, since the recipe was valid but no board suited it.
            // Other exceptions go on to Run and give 2.
            try {
                level = generator.Generate(r, seed);
            } catch (const GenerationError& e) {
                // Ends the progress output first, because the message goes to the same stream.
                progress.Finish();
                _err << "liftwell-content: " << e.what() << "\n";
                return 1;
            }
            const std::filesystem::path file = out / r.Folder() / r.FileName();
            WriteFile(file, level.Text);
            progress.Finish();
            _out << fmt::format(
                "{}  {:>2} moves (MaxSteps {:>2}{})  {} boards, {} states, {:.2f} s\n", r.Name,
                level.Settings.StepsToSolve, level.Settings.MaxSteps,
                level.Settings.Duration > 0 ? fmt::format(", {} s", level.Settings.Duration) : "",
                level.Attempts, level.Nodes, SecondsSince(levelStarted));
            made.push_back(std::move(level));
        }
    }
    // Reached only after every recipe was made, so a failed run or a single recipe removes no old
    // files.
    if (o.All) {
        for (const char* folder : {"default", "bonus", "tournament"}) {
            const std::string name(folder);
            // Each folder is paired with the size of its own part of the table. A folder added to
            // the list needs its own case here, or it would be cut to the number of tournament
            // levels.
            const size_t count = name == "default" ? RecipeTable::Default().size()
                                 : name == "bonus" ? RecipeTable::Bonus().size()
                                                   : RecipeTable::Tournament().size();
            for (const auto& stale : StaleLevelFiles(out / folder, count)) {
                std::filesystem::remove(stale);
                _out << "removed " << stale.string() << ", which the recipe table no longer makes\n";
            }
        }
        _out << "\n" << LevelTable::Markdown(recipes, made);
    }
    _out << fmt::format("generated {} levels in {:.1f} s into {}\n", made.size(), SecondsSince(started),
                        out.string());
    return 0;
}

int ContentCli::Validate(const CliOptions& o) {
    // Files by folder, so the numbering of each folder searched is checked too (not of one named file's).
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> folders;
    std::set<std::filesystem::path> searched;
    for (const auto& given : o.Paths) {
        // Normalising gives levels/./001.json and levels/001.json the same path, so duplicates can
        // be found below. It works on the text alone and does not resolve symbolic links.
        const std::filesystem::path path = std::filesystem::absolute(given).lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            for (std::filesystem::recursive_directory_iterator it(path, ec), end; !ec && it != end;
                 it.increment(ec))
                if (it->is_regular_file() && it->path().extension() == ".json") {
                    folders[it->path().parent_path()].push_back(it->path());
                    searched.insert(it->path().parent_path());
                }
            // An error during the walk ends the loop, so it is tested afterwards; otherwise a
            // partly read folder would pass as a complete one.
            if (ec) return Fail(fmt::format("cannot read the folder {}: {}", given, ec.message()));
        } else if (std::filesystem::is_regular_file(path, ec)) {
            folders[path.parent_path()].push_back(path);
        } else {
            return Fail(fmt::format("{} does not exist; name a level file or a folder of them", given));
        }
    }
    size_t found = 0;
    for (auto& [folder, files] : folders) {
        std::sort(files.begin(), files.end());
        // A file named directly and also found through its folder is validated once. unique
        // removes only neighbours, hence the sort before it.
        files.erase(std::unique(files.begin(), files.end()), files.end());
        found += files.size();
    }
    if (found == 0) return Fail(fmt::format("no level files (*.json) under {}", o.Paths[0]));

    // One flat list in the order of the map, so that a single index names a file for the workers.
    // The report walks the map in the same order, so folders must not change in between.
    std::vector<std::filesystem::path> all;
    for (const auto& [folder, files] : folders) all.insert(all.end(), files.begin(), files.end());

    // Strict: a member no reader knows, in a level or in the settings, shop and event files, fails.
    ToolContent content(ContentDirOf(o), ToolContent::ValidatorOptions());
    ValidateOptions options;
    options.Prove = o.Prove;
    options.NodeLimit = o.NodeLimit.value_or(SolveOptions::kDefaultNodeLimit);
    const LevelValidator validator(content, options);
    const auto started = Clock::now();

    // Each file's answer as one JSON line: {"faults": [...]} or {"broken": "..."}; the replays are
    // slow, so they run in worker processes and come back in any order.
    struct Answer {
        // Faults belong to a file that was checked, Broken to one that does not load. With both
        // empty the file passes.
        std::vector<std::string> Faults;
        std::string Broken;
    };
    std::vector<Answer> answers(all.size());
    {
        Progress progress(_err, _errIsTerminal, "validate", all.size());
        // Counts the answers received, not the file index, because files finish in any order.
        size_t done = 0;
        // The first callback does the checking in a worker and hands its result back as text,
        // since a change to this process's variables would not travel. The other two store the
        // outcome here, one for an answer and one for a worker that gave none.
        detail::ForkPool::Run(
            all.size(), o.Jobs.value_or(detail::ForkPool::DefaultWorkers()),
            [&](size_t i) {
                nlohmann::json answer;
                try {
                    // ContentError has its own handler, placed before the general one: a file that
                    // does not load leads to status 2, while any other exception counts as a fault
                    // and leads to 1.
                    answer["faults"] = validator.CheckFile(all[i]);
                } catch (const Core::ContentError& e) {
                    answer["broken"] = e.what();
                } catch (const std::exception& e) {
                    answer["faults"] = {fmt::format("the validation stopped: {}", e.what())};
                }
                // A message may quote a file name that is not UTF-8; it must still travel.
                return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            },
            [&](size_t i, const std::string& text) {
                // With exceptions switched off, text that is not JSON gives a discarded value,
                // which is recorded as a fault of that file and does not end the run.
                const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
                if (answer.is_discarded())
                    answers[i].Faults = {"the validation sent an answer that is not JSON: " + text};
                else if (answer.contains("broken"))
                    answers[i].Broken = answer["broken"].get<std::string>();
                else
                    answers[i].Faults = answer.value("faults", std::vector<std::string>());
                progress.Step(++done, all[i].filename().string());
            },
            [&](size_t i, const std::string& why) {
                // The entry must be filled here: an untouched Answer is empty and would be counted
                // as a pass.
                answers[i].Faults = {fmt::format("the validation did not finish: {}", why)};
                progress.Step(++done, all[i].filename().string());
            });
    }

    // failing goes up by one for a folder with bad numbering and by one for a file with faults,
    // however many faults each has.
    size_t failing = 0, broken = 0, next = 0;
    for (const auto& [folder, files] : folders) {
        if (searched.count(folder)) {
            const auto faults = LevelValidator::CheckNumbering(files);
            for (const auto& fault : faults) _out << folder.string() << ": " << fault << "\n";
            failing += faults.empty() ? 0 : 1;
        }
        // next runs on across folders: after a first folder of 3 files, the second starts at
        // answers[3]. It is advanced in the loop header, so the continue for a broken file keeps
        // it in step.
        for (size_t k = 0; k < files.size(); ++k, ++next) {
            const Answer& answer = answers[next];
            if (!answer.Broken.empty()) {
                _err << "liftwell-content: " << answer.Broken << "\n";
                broken += 1;
                continue;
            }
            for (const auto& fault : answer.Faults) _out << files[k].string() << ": " << fault << "\n";
            failing += answer.Faults.empty() ? 0 : 1;
        }
    }
    const size_t total = all.size();
    const std::string took = fmt::format("{:.1f} s", SecondsSince(started));
    // Files that do not load outrank failed checks: with one of each the status is 2, though the
    // faults have already been printed.
    if (broken > 0) {
        _err << fmt::format("liftwell-content: {} of {} level files do not load ({})\n", broken, total, took);
        return 2;
    }
    if (failing > 0) {
        _out << fmt::format("{} of {} checks fail ({})\n", failing, total, took);
        return 1;
    }
    _out << fmt::format("{} levels pass ({})\n", total, took);
    return 0;
}

// Reads only the built-in table, so it works without a content folder.
int ContentCli::Recipes() {
    for (const auto& r : RecipeTable::All()) _out << LevelTable::Describe(r) << "\n";
    return 0;
}

}  // namespace Halvex::ContentTool
