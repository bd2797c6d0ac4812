#pragma once
// SolutionReplay: plays a tap list on a level with the scenario runner's code (LevelStage and
// ScenarioRunner: the real start, trips, exchanges, walks, settles and level rules, frame by frame)
// and reports how it ended. Stateless; each replay builds the level on a stage of its own.

#include <string>
#include <vector>

namespace Halvex::Core {
class LevelSettings;
}

namespace Halvex::ContentTool {

class ToolContent;

struct ReplayOutcome {
    std::string Result;   // "won", "failed" or "playing", as the scenario runner says
    int TapsPlayed = 0;   // taps played until the level ended (or all of them)
    int Moves = 0;        // moves the level counted
    int StepsLeft = 0;    // the level's move counter at the end (MaxSteps minus the moves)
    double Seconds = 0;   // game time from the start to the end of the last tap played
    bool Settled = true;  // false when a step did not settle within the runner's time bound
};

class SolutionReplay {
public:
    // Plays until the level is won or failed, or the taps run out. Throws std::runtime_error when
    // the level cannot be built, std::out_of_range for a tap outside the level's floors.
    static ReplayOutcome Run(const ToolContent& content, Core::LevelSettings& level,
                             const std::vector<int>& taps);
};

}  // namespace Halvex::ContentTool
