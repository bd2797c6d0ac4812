/*
 * Makes a level by drawing boards until the solver finds a win whose length lies in the recipe's
 * range, then turns that board and its taps into a finished file. Tower and chest recipes go to
 * their own generators after the shared check. For the rest, each miss steers the next draw: too
 * hard means less shuffling, too easy means more. An accepted board is replayed in the scenario
 * runner, made into a duel or given a clock if the recipe asks, and validated as text before it is
 * returned. The random draws come from the seed and the recipe's name, so the same input gives the
 * same level.
 */
#include "tools/content/LevelGenerator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/GameSettings.h"
#include "tools/content/ChestGenerator.h"
#include "tools/content/DuelCheck.h"
#include "tools/content/DuelLayout.h"
#include "tools/content/LevelLayout.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/LevelSummary.h"
#include "tools/content/LevelValidator.h"
#include "tools/content/LevelWriter.h"
#include "tools/content/SolutionReplay.h"
#include "tools/content/ToolContent.h"
#include "tools/content/TowerGenerator.h"
#include "tools/content/detail/BoardPlan.h"
#include "tools/content/detail/Rng.h"

namespace Halvex::ContentTool {

using Core::LevelSequenceName;

namespace {

constexpr int kBonusIdBase = 100;       // bonus levels are numbered 101, 102, …
constexpr int kDuelIdBase = 200;        // duels 201, 202, …; the duel tutorial is 200
constexpr int kTournamentIdBase = 300;  // tournament levels 301 … 310

Core::LevelSettings MakeSettings(const LevelRecipe& r, Core::LevelTemplate board) {
    Core::LevelSettings s;
    const bool bonus = r.Sequence == LevelSequenceName::Bonus;
    const bool tournament = r.Sequence == LevelSequenceName::Tournament;
    // Index counts from 0, so the first bonus level is 101 and a tournament Index of 9 gives 310.
    // Duel is tested first, so a duel is numbered from 201 whatever its sequence.
    s.Id = (r.Duel ? kDuelIdBase : bonus ? kBonusIdBase : tournament ? kTournamentIdBase : 0) + r.Index + 1;
    s.Name = r.Name;
    s.Type = bonus ? Core::LevelType::Bonus : Core::LevelType::Simple;
    s.Sequence = r.Sequence;
    // The summary must be taken before the board is moved into the settings on the next line.
    LevelSummary::Of(board).ApplyTo(s);
    s.Prefab = std::move(board);
    // -1 stands for no limit. Generate sets MaxSteps once the solution is known, and Duration only
    // for a recipe with a time factor.
    s.MaxSteps = -1;
    s.Duration = -1;
    return s;
}

// 41.2 seconds become 45, while exactly 40 stays 40.
int RoundUpToFive(double seconds) {
    return static_cast<int>(std::ceil(seconds / 5.0)) * 5;
}

}  // namespace

LevelGenerator::LevelGenerator(const ToolContent& content, size_t nodeLimit)
    : _content(content), _nodeLimit(nodeLimit) {}

// Throws std::invalid_argument at the first rule broken. It needs no content, so a caller can test
// recipes before loading anything.
void LevelGenerator::Check(const LevelRecipe& r) {
    auto refuse = [&](const std::string& what) {
        throw std::invalid_argument(fmt::format("recipe {}: {}", r.Name, what));
    };
    // Both ends of the range are allowed.
    const glm::ivec2 range = Core::GameSettings::FloorsRange;
    if (r.Floors < range.x || r.Floors > range.y)
        refuse(fmt::format("{} floors; a level has {} to {}", r.Floors, range.x, range.y));
    if (r.PlacesPerPart < 1) refuse("a floor part needs at least one place");
    if (r.CabinPlaces - r.ClosedPlaces < 1)
        refuse(fmt::format("{} of the cabin's {} places are closed; leave at least one open", r.ClosedPlaces,
                           r.CabinPlaces));
    // A negative number of closed places would pass the test above, as 4 - (-1) leaves 5 open, so
    // it is refused here.
    if (r.ClosedPlaces < 0 || r.FatCharacters < 0 || r.HiddenCharacters < 0 || r.Slack < 0)
        refuse("closed places, fat and hidden characters and the slack cannot be negative");
    if (r.MinMoves < 1 || r.MaxMoves < r.MinMoves)
        refuse(fmt::format("moves {}..{} is not a range from 1 up", r.MinMoves, r.MaxMoves));
    if (r.Tower && (r.EnemiesPerFloor < 1 || r.EnemiesPerFloor > r.PlacesPerPart || r.PlayerLevel < 1 ||
                    r.Side == Core::ElevatorSide::Center || r.ClosedPlaces > 0))
        refuse(
            "a tower needs 1 or more enemies a floor within its places, a player of level 1 or more, "
            "the shaft on one side and no closed cabin place");
    if (r.Chest && (r.ChestsPerFloor < 1 || r.ChestsPerFloor > r.PlacesPerPart ||
                    r.Side == Core::ElevatorSide::Center || r.ClosedPlaces > 0))
        refuse(
            "a chest level needs 1 or more chests a floor within its places, the shaft on one side and no "
            "closed cabin place");
    if (r.KeysInOrder && !r.Chest) refuse("keys in order belong to a chest level; only its chests take keys");
    if (r.FatCharacters > 0 && r.PlacesPerPart < 2)
        refuse("a fat character needs parts of at least two places");
    if (r.Duel && (r.Side != Core::ElevatorSide::Left || r.FatCharacters > 0 || r.HiddenCharacters > 0 ||
                   r.ClosedPlaces > 0 || r.TimeFactor > 0))
        refuse("a duel is a one-sided board of plain characters, an open cabin and no clock");
}

// The level is checked as text, the form in which it will be read back. A fault is a
// std::logic_error because it points to the generator and not to the recipe, so no further board
// is tried.
void LevelGenerator::WriteChecked(const ToolContent& content, const LevelRecipe& r, GeneratedLevel& out) {
    out.Text = LevelWriter::Write(out.Settings, out.Solution);
    const auto faults = LevelValidator(content).CheckText(out.Text, r.Folder() + "/" + r.FileName());
    if (!faults.empty())
        throw std::logic_error(
            fmt::format("{}: the generated level fails validation: {}", r.Name, faults.front()));
}

GeneratedLevel LevelGenerator::Generate(const LevelRecipe& r, uint64_t seed) const {
    Check(r);
    if (r.Tower) return TowerGenerator(_content).Generate(r, seed);
    if (r.Chest) return ChestGenerator(_content).Generate(r, seed);
    // All boards of this call draw from this one sequence, so an added or reordered draw changes
    // the levels that existing seeds give.
    detail::Rng rng(detail::Rng::Derive(seed, r.Name));
    const LevelLayout layout(_content.Game(), r.Side, r.PlacesPerPart, r.CabinPlaces);
    auto stage = _content.NewStage();
    // The level on the stage refers to its record: keep it until the next board replaces the level.
    std::unique_ptr<Core::LevelSettings> onStage, previous;
    const int cells = r.Floors * r.PartsPerFloor() * r.PlacesPerPart;
    // The amount of shuffling carries over from one attempt to the next. It starts at the recipe's
    // value, or at the number of floors if none is set, and stays between 1 and cells.
    int shuffle = r.Shuffle > 0 ? r.Shuffle : r.Floors;
    std::string lastMiss = "no board was tried";

    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        auto plan = detail::BoardPlan::Sorted(r, rng);
        plan.Shuffle(shuffle, rng);
        // Comes after the shuffle, which can leave or make a complete floor. A board that still
        // has one is dropped below before the costly search, using up an attempt but leaving the
        // shuffle as it is.
        plan.BreakCompleteFloors(rng);
        plan.Hide(r.HiddenCharacters, rng);
        bool complete = false;
        for (int f = 0; f < plan.FloorCount(); ++f) complete = complete || plan.IsFloorComplete(f);
        if (complete) continue;

        // The old record moves to previous and lives until the next pass, because Build replaces
        // the level that refers to it only after the new record is made. Assigning to onStage
        // directly would free it too early.
        previous = std::move(onStage);
        onStage = std::make_unique<Core::LevelSettings>(
            MakeSettings(r, plan.ToTemplate(layout, r.CabinPlaces, r.ClosedPlaces)));
        Core::Level& level = stage->Build(*onStage);
        SolveOptions options;
        options.NodeLimit = _nodeLimit;
        options.MaxMoves = r.MaxMoves;
        const SolveResult solved = LevelSolver(level, stage->GetWorld()).Solve(options);
        if (!solved.Solved()) {
            // Too hard for the range (or for the node limit): shuffle less.
            lastMiss = solved.Result == SolveResult::Outcome::LimitReached
                           ? "the search ran out of states"
                           : fmt::format("no win within {} moves", r.MaxMoves);
            shuffle = std::max(1, shuffle - 1);
            continue;
        }
        // The start sequence would finish a floor before the player acts. That says nothing about
        // difficulty, so the shuffle is not changed.
        if (solved.StartFilled != 0) {
            lastMiss = "a floor was finished by the start sequence";
            continue;
        }
        // Too easy, so the next board is shuffled one step more: from 4 to 5, just as a board that
        // is too hard goes from 4 to 3.
        if (solved.Moves < r.MinMoves) {
            lastMiss = fmt::format("the best board took {} moves", solved.Moves);
            shuffle = std::min(cells, shuffle + 1);
            continue;
        }

        GeneratedLevel out;
        out.Settings = *onStage;
        out.Solution = solved.Taps;
        out.Attempts = attempt;
        out.Nodes = solved.Nodes;
        out.Settings.StepsToSolve = solved.Moves;
        // With a solution of 12 moves and a slack of 3 the player gets 15. Both numbers are set
        // before the replay, which runs with these settings.
        out.Settings.MaxSteps = solved.Moves + r.Slack;
        const ReplayOutcome replay = SolutionReplay::Run(_content, out.Settings, out.Solution);
        // The runner must win in exactly the solver's number of moves. A difference means the two
        // follow different rules, so it stops the run instead of trying another board.
        if (replay.Result != "won" || replay.Moves != solved.Moves)
            throw std::logic_error(
                fmt::format("{}: the solver's taps {} did not win in the scenario runner ({}, {} moves); "
                            "the search and the game disagree",
                            r.Name, fmt::join(out.Solution, ","), replay.Result, replay.Moves));
        out.ReplaySeconds = replay.Seconds;
        if (r.Duel) {
            // The solved board becomes the duel; its solution is the optimum when that beats the
            // opponent, else the taps of the opponent's own rule when those do; else the next board.
            DuelLayout::Apply(out.Settings, layout);
            const DuelMatch rule = DuelCheck::Play(_content, out.Settings, {}, DuelCheck::SolutionSeed, true);
            // The shortest solution comes first and so is preferred; the rule's taps are added
            // only if they won their own match.
            std::vector<std::vector<int>> candidates{out.Solution};
            if (rule.Result == "won") candidates.push_back(rule.Taps);
            bool accepted = false;
            for (const auto& taps : candidates) {
                const DuelMatch played =
                    DuelCheck::Play(_content, out.Settings, taps, DuelCheck::SolutionSeed, false);
                if (played.Result != "won") continue;
                // Keeps the taps the match recorded, and the full duel check then runs on exactly
                // those.
                out.Solution.assign(played.Taps.begin(), played.Taps.end());
                if (DuelCheck::Faults(_content, out.Settings, out.Solution).empty()) {
                    accepted = true;
                    break;
                }
            }
            if (!accepted) {
                lastMiss = "the player did not beat the opponent";
                continue;
            }
            // Counted again because the accepted taps may be the rule's and not the solver's. The
            // duel is then played once more, so ReplaySeconds belongs to the final settings.
            out.Settings.StepsToSolve = LevelSolver::CountMoves(out.Solution);
            out.Settings.MaxSteps = out.Settings.StepsToSolve + r.Slack;
            out.ReplaySeconds =
                DuelCheck::Play(_content, out.Settings, out.Solution, DuelCheck::SolutionSeed, false).Seconds;
        }
        // The clock leaves at least 10 seconds beyond the replay. With a factor of 1.5, a replay
        // of 12 s gives the larger of 18 and 22, rounded up to 25; one of 40 s gives 60. Check
        // refuses a time factor for duels, so the plain replay's time is the right one.
        if (r.TimeFactor > 0)
            out.Settings.Duration =
                RoundUpToFive(std::max(replay.Seconds * r.TimeFactor, replay.Seconds + 10.0));
        // Comes last, so the text holds the final solution, move limits and duration.
        WriteChecked(_content, r, out);
        return out;
    }
    throw GenerationError(
        fmt::format("recipe {}: none of {} boards had an optimum of {} to {} moves (last: {}); widen the "
                    "moves, change the "
                    "shuffle or raise --limit",
                    r.Name, kAttempts, r.MinMoves, r.MaxMoves, lastMiss));
}

}  // namespace Halvex::ContentTool
