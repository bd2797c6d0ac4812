/*
 * Builds the level on a stage of its own, checks the whole tap list before the runner starts, then
 * plays tap after tap and copies the end state into the outcome.
 */
#include "tools/content/SolutionReplay.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/LevelSettings.h"
#include "tools/content/ToolContent.h"

namespace Halvex::ContentTool {

ReplayOutcome SolutionReplay::Run(const ToolContent& content, Core::LevelSettings& settings,
                                  const std::vector<int>& taps) {
    auto stage = content.NewStage();
    Core::Level& level = stage->Build(settings);
    const int floors = static_cast<int>(level.Floors.size());
    for (int tap : taps)
        if (tap < 0 || tap >= floors)
            throw std::out_of_range(
                fmt::format("tap {} is outside the level's floors 0..{}", tap, floors - 1));

    Core::ScenarioRunner runner(stage->GetWorld(), level);
    ReplayOutcome outcome;
    outcome.Settled = runner.Start();
    for (int tap : taps) {
        // Asked before each tap, so taps left over after a win or a loss are neither played nor
        // counted.
        if (runner.Result() != "playing") break;
        // Tap stands on the left so that it still runs once Settled is false.
        outcome.Settled = runner.Tap(tap) && outcome.Settled;
        outcome.TapsPlayed += 1;
    }
    outcome.Result = runner.Result();
    outcome.Moves = level.IndependentStepsCounter();
    outcome.StepsLeft = level.Steps();
    outcome.Seconds = runner.ElapsedSeconds();
    return outcome;
}

}  // namespace Halvex::ContentTool
