/*
 * Checks level files and returns what it finds as a list of sentences, empty when it found
 * nothing. CheckFile reads the text and passes it to CheckText, which goes from cheap checks to
 * dear ones: summary fields, category counts, the recorded taps, a replay of those taps and, if
 * asked for, a proof by a solver. The later steps need the taps, so a missing or malformed
 * Solution ends the work with the faults found so far. Duels branch off before the replay to a
 * check of their own. CheckNumbering stands apart and looks only at file names.
 */
#include "tools/content/LevelValidator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "tools/content/ChestSolver.h"
#include "tools/content/DuelCheck.h"
#include "tools/content/LevelSummary.h"
#include "tools/content/SolutionReplay.h"
#include "tools/content/ToolContent.h"
#include "tools/content/TowerSolver.h"

namespace Halvex::ContentTool {

using Core::Category;

namespace {

// The taps of "Solution", or a fault saying what is wrong with it.
std::optional<std::vector<int>> ReadSolution(const nlohmann::json& json, int floors,
                                             std::vector<std::string>& faults) {
    if (!json.contains("Solution")) {
        faults.push_back(
            "there is no \"Solution\"; record the taps that win it (liftwell-content solve prints them)");
        return std::nullopt;
    }
    const auto& list = json["Solution"];
    if (!list.is_array()) {
        faults.push_back(
            fmt::format("\"Solution\" is {}, not a list of floor indices", Core::ContentError::Show(list)));
        return std::nullopt;
    }
    std::vector<int> taps;
    for (const auto& tap : list) {
        // The type is tested first because reading a string as a number throws. The range is
        // tested at 64 bits, before the narrowing to int that could turn 4294967296 into floor 0.
        if (!tap.is_number_integer() || tap.get<int64_t>() < 0 || tap.get<int64_t>() >= floors) {
            // Shown, never dumped: a tap may be a long or deeply nested value.
            faults.push_back(fmt::format("\"Solution\" taps {}; a tap is a floor index from 0 to {}",
                                         Core::ContentError::Show(tap), floors - 1));
            return std::nullopt;
        }
        taps.push_back(tap.get<int>());
    }
    return taps;
}

// Two checks on a board whose floors are sorted by category: no floor may be finished at the
// start, and each category needs exactly as many places as its characters fill.
void CheckBoard(const Core::LevelTemplate& t, std::vector<std::string>& faults) {
    std::map<Category, int> places, characters;
    for (size_t f = 0; f < t.Floors.size(); ++f) {
        const auto& floor = t.Floors[f];
        // One empty place or one character of another category clears this. A hidden character
        // counts as Unknown here, so it clears this even on the floor of its PreviousCategory.
        bool complete = true;
        for (const auto& part : floor.Parts)
            for (const auto& p : part.Places) {
                places[floor.Category] += 1;
                complete =
                    complete && p.Character && t.Characters[size_t(*p.Character)].Category == floor.Category;
            }
        if (complete)
            faults.push_back(
                fmt::format("floor {} starts complete; give it a character of another floor", f));
    }
    // Weighed by Size, so one character of size 2 and one of size 1 fill 3 places. An Unknown one
    // is counted under PreviousCategory, since that is the floor it will take room on.
    for (const auto& c : t.Characters)
        characters[c.Category == Category::Unknown ? c.PreviousCategory : c.Category] += c.Size;
    // Joins the categories of both maps, so characters without a floor are found as well as floors
    // without characters; the absent side reads as 0.
    std::set<Category> all;
    for (const auto& [c, n] : places) all.insert(c);
    for (const auto& [c, n] : characters) all.insert(c);
    for (Category c : all)
        if (places[c] != characters[c])
            faults.push_back(
                fmt::format("{} has {} places on its floors but {} places' worth of characters; the floors "
                            "cannot all be filled",
                            Core::ToString(c), places[c], characters[c]));
}

}  // namespace

LevelValidator::LevelValidator(const ToolContent& content, ValidateOptions options)
    : _content(content), _options(options) {}

std::vector<std::string> LevelValidator::CheckText(const std::string& text, const std::string& file) const {
    // The text is parsed twice: ParseLevel gives the level, and the raw json is kept because
    // Solution is read from it.
    const nlohmann::json json = Core::ContentLoader::ParseJson(text, file);
    Core::LevelSettings level = Core::ContentLoader::ParseLevel(text, file, _content.ReadOptions());
    std::vector<std::string> faults = LevelSummary::Of(level.Prefab).Mismatches(level);
    const bool tower = level.Type == Core::LevelType::Tower;
    const bool chest = level.Type == Core::LevelType::Chest;
    // A tower's or chest level's floors are not sorted: they are cleared by fights or keys, so the
    // category count is moot.
    if (!tower && !chest) CheckBoard(level.Prefab, faults);
    const auto taps = ReadSolution(json, level.Floors, faults);
    if (!taps) return faults;

    // The cabin starts at floor 0 and a tap where it stands is free, so the taps 0, 2, 2, 1 count
    // as 2 moves.
    const int moves = LevelSolver::CountMoves(*taps);
    if (level.StepsToSolve != moves)
        faults.push_back(
            fmt::format("StepsToSolve is {} but the solution takes {} moves", level.StepsToSolve, moves));
    if (level.MaxSteps != -1 && moves > level.MaxSteps)
        faults.push_back(
            fmt::format("the solution takes {} moves but MaxSteps allows {}", moves, level.MaxSteps));

    if (level.Type == Core::LevelType::Duel) {
        // A duel is proven against the opponent; with no move limit there is no fewest to prove.
        try {
            const auto duelFaults = DuelCheck::Faults(_content, level, *taps);
            faults.insert(faults.end(), duelFaults.begin(), duelFaults.end());
        } catch (const std::exception& e) {
            faults.push_back(fmt::format("the level cannot be played: {}", e.what()));
        }
        return faults;
    }

    ReplayOutcome replay;
    try {
        replay = SolutionReplay::Run(_content, level, *taps);
    } catch (const std::exception& e) {
        faults.push_back(fmt::format("the level cannot be played: {}", e.what()));
        return faults;
    }
    const auto played = static_cast<int>(taps->size());
    // Kept out of the chain below, so a step that did not settle is reported along with how the
    // play ended.
    if (!replay.Settled)
        faults.push_back("a step of the solution did not settle; a walk or a trip never ends");
    if (replay.Result == "failed")
        faults.push_back(fmt::format(
            "the solution fails after tap {} of {}: {}", replay.TapsPlayed, played,
            level.MaxSteps != -1 && replay.StepsLeft <= 0 ? "the moves ran out" : "the time ran out"));
    else if (replay.Result != "won")
        faults.push_back(
            fmt::format("the solution does not win: after all {} taps the level is still playing", played));
    else if (replay.TapsPlayed < played)
        faults.push_back(fmt::format("the level is won after tap {} of {}; drop the taps after it",
                                     replay.TapsPlayed, played));

    if (_options.Prove && replay.Result == "won" && tower) {
        // Every enemy floor must be visited, so a winning route is as short as a tower's can be;
        // proving is re-solving it with the fight rule.
        auto stage = _content.NewStage();
        try {
            const TowerSolver solver(stage->Build(level));
            // Wins judges the recorded taps while Solve looks for a route by itself, so either can
            // report a fault without the other.
            if (!solver.Wins(*taps))
                faults.push_back("the tower solver finds that the solution loses a fight");
            if (!solver.Solve().Solved) faults.push_back("the tower solver finds no winning route");
        } catch (const std::invalid_argument& e) {
            faults.push_back(fmt::format("cannot prove the tower: {}", e.what()));
        }
    } else if (_options.Prove && replay.Result == "won" && chest) {
        // Every chest floor must be visited once; proving is re-solving it with the key rule.
        auto stage = _content.NewStage();
        try {
            const ChestSolver solver(stage->Build(level));
            if (!solver.Wins(*taps))
                faults.push_back("the chest solver finds that the solution tries a wrong chest");
            if (!solver.Solve().Solved) faults.push_back("the chest solver finds no winning route");
        } catch (const std::invalid_argument& e) {
            faults.push_back(fmt::format("cannot prove the chest level: {}", e.what()));
        }
    } else if (_options.Prove && replay.Result == "won") {
        // The solver plays the start sequence on the level it is given, so it gets one built for
        // it alone. The stage stays in scope through the search because the solver only refers to
        // the level and its world.
        auto stage = _content.NewStage();
        Core::Level& built = stage->Build(level);
        SolveOptions solveOptions;
        solveOptions.NodeLimit = _options.NodeLimit;
        // The search looks only for something better: for a solution of 5 moves it may use 4, and
        // finding no win there proves that 5 is the fewest and adds no fault. The lower end is
        // held at 0 because -1 would mean no bound.
        solveOptions.MaxMoves = std::max(0, moves - 1);
        try {
            const SolveResult shorter = LevelSolver(built, stage->GetWorld()).Solve(solveOptions);
            if (shorter.Solved())
                faults.push_back(
                    fmt::format("the level is won in {} moves (taps {}), fewer than StepsToSolve {}",
                                shorter.Moves, fmt::join(shorter.Taps, ","), level.StepsToSolve));
            else if (shorter.Result == SolveResult::Outcome::LimitReached)
                faults.push_back(fmt::format(
                    "cannot prove {} moves is the fewest: the search ran out of {} states; raise --limit",
                    moves, _options.NodeLimit));
        } catch (const std::invalid_argument& e) {
            faults.push_back(fmt::format("cannot prove the fewest moves: {}", e.what()));
        }
    }
    return faults;
}

std::vector<std::string> LevelValidator::CheckFile(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened throws instead of adding a fault, so an empty list is not
    // mistaken for a level that was checked.
    if (!in)
        throw Core::ContentError(file.string(), "",
                                 "cannot open the file; check the name and its permissions");
    std::ostringstream text;
    text << in.rdbuf();
    return CheckText(text.str(), file.string());
}

std::vector<std::string> LevelValidator::CheckNumbering(const std::vector<std::filesystem::path>& files) {
    std::vector<int> numbers;
    for (const auto& f : files) {
        const std::string name = f.filename().string();
        // Takes names such as 012.json, three digits and a five-character ending, and passes over
        // others such as duel.json.
        if (name.size() == 8 && name.substr(3) == ".json" &&
            std::all_of(name.begin(), name.begin() + 3, ::isdigit))
            numbers.push_back(std::stoi(name.substr(0, 3)));
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> faults;
    int expected = 1;
    for (int n : numbers) {
        if (n != expected) {
            // With 001, 002 and 004, expected is 3 when 4 comes up, so 003 is reported. The loop
            // stops there, because expected would then trail the numbers and the files after the
            // gap would be reported too.
            faults.push_back(
                fmt::format("{:03}.json is missing before {:03}.json; the game plays the catalogue by "
                            "position, so number the files from 001 without gaps",
                            expected, n));
            break;
        }
        expected += 1;
    }
    return faults;
}

}  // namespace Halvex::ContentTool
