/*
 * Plays duels through the scenario runner and turns what happens into fault messages. Play builds
 * a new stage for the match, feeds it the given taps, lets the runner finish, then takes each
 * side's score from the duel level and counts completed floors on the board separately. Faults
 * calls Play once with the stored solution and once per rule seed, and compares those two counts.
 * LevelGenerator uses Play to find a winning list of taps and Faults to accept it.
 */
#include "tools/content/DuelCheck.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/events/DuelLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/LevelSettings.h"
#include "tools/content/ToolContent.h"

namespace Halvex::ContentTool {

const std::vector<uint64_t>& DuelCheck::RuleSeeds() {
    static const std::vector<uint64_t> seeds = {1, 2, 3, 4, 5, 6};
    return seeds;
}

DuelMatch DuelCheck::Play(const ToolContent& content, Core::LevelSettings& settings,
                          const std::vector<int>& taps, uint64_t seed, bool ruleAfter) {
    auto stage = content.NewStage(seed);
    Core::Level& level = stage->Build(settings);
    const auto* duel = dynamic_cast<const Core::DuelLevel*>(&level);
    if (!duel) throw std::invalid_argument("the level is not a duel (Type Duel)");
    DuelMatch match;
    // Both events feed one counter, so a level that raised each of them once shows 2 and cannot
    // pass as decided once. The handlers hold match by reference, so it is declared before the
    // subscriptions and outlives them.
    Engine::Subscription won = level.OnLevelCompleted.Connect([&](Core::Level*) { match.Verdicts += 1; });
    Engine::Subscription lost = level.OnLevelFailed.Connect([&](Core::Level*) { match.Verdicts += 1; });
    Core::ScenarioRunner runner(stage->GetWorld(), level);
    runner.Start();
    for (int tap : taps) {
        // Taps left over once the match is decided are neither played nor recorded, so match.Taps
        // can be shorter than the list passed in.
        if (runner.Result() != "playing") break;
        runner.Tap(tap);
        match.Taps.push_back(tap);
    }
    // The XOR gives the player's rule a seed different from the stage's, while the same seed still
    // repeats the same match.
    Engine::Random playerRule(seed ^ 0x9e3779b97f4a7c15ull);
    runner.PlayOut(ruleAfter ? &playerRule : nullptr);
    match.Taps.insert(match.Taps.end(), runner.RuleTaps().begin(), runner.RuleTaps().end());
    match.Result = runner.Result();
    match.PlayerSorted = duel->PlayerSortedFloors();
    match.OpponentSorted = duel->OpponentSortedFloors();
    for (const Core::Floor* f : level.Floors) match.FloorsCompleted += f->IsCompleted();
    match.Seconds = runner.ElapsedSeconds();
    return match;
}

std::vector<std::string> DuelCheck::Faults(const ToolContent& content, Core::LevelSettings& level,
                                           const std::vector<int>& solution) {
    std::vector<std::string> faults;
    const DuelMatch best = Play(content, level, solution, SolutionSeed, false);
    if (best.Result != "won")
        faults.push_back(fmt::format(
            "the solution does not beat the opponent (seed {}): {} with {} floors to the opponent's {}",
            SolutionSeed, best.Result == "failed" ? "lost" : "undecided", best.PlayerSorted,
            best.OpponentSorted));
    bool playerScored = false, opponentScored = false;
    for (uint64_t seed : RuleSeeds()) {
        const DuelMatch m = Play(content, level, {}, seed, true);
        playerScored = playerScored || m.PlayerSorted > 0;
        opponentScored = opponentScored || m.OpponentSorted > 0;
        // The else keeps an unfinished match from being reported again for its missing verdict.
        // With 5 floors completed, one verdict and credits of 3 + 2 pass; credits of 3 + 1 are a
        // fault.
        if (m.Result == "playing")
            faults.push_back(fmt::format(
                "with both cabins on the opponent's rule (seed {}) the match never ends: {} of {} floors "
                "completed after {:.0f} s; a side is left unable to deliver",
                seed, m.FloorsCompleted, level.Floors, m.Seconds));
        else if (m.Verdicts != 1 || m.FloorsCompleted != m.PlayerSorted + m.OpponentSorted)
            faults.push_back(
                fmt::format("seed {}: {} verdicts and {} floors completed for {} + {} credited; every floor "
                            "is credited to one side and the match is decided once",
                            seed, m.Verdicts, m.FloorsCompleted, m.PlayerSorted, m.OpponentSorted));
    }
    if (!playerScored || !opponentScored)
        faults.push_back(fmt::format("over seeds 1 to {} the {} never completes a floor", RuleSeeds().size(),
                                     playerScored ? "opponent" : "player"));
    return faults;
}

}  // namespace Halvex::ContentTool
