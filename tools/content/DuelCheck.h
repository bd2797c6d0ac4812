#pragma once
// DuelCheck: proves a duel level against the computer opponent with the scenario runner's code:
//  - the stored solution wins: the player plays its taps (then waits) against the opponent seeded
//    with SolutionSeed, and the match ends with the player ahead;
//  - the match always ends: under each of the RuleSeeds both cabins play by the opponent's rule
//    until every floor is completed, the verdict comes once (exactly one of OnLevelCompleted and
//    OnLevelFailed), and the floors completed are the floors credited to the two sides;
//  - both sides can score: over those seeds each side is credited with a floor at least once.
// Stateless; each match is built on a stage of its own.

#include <cstdint>
#include <string>
#include <vector>

namespace Halvex::Core {
class LevelSettings;
}

namespace Halvex::ContentTool {

class ToolContent;

struct DuelMatch {
    std::string Result;  // "won", "failed" or "playing"
    int Verdicts = 0;    // OnLevelCompleted and OnLevelFailed raised
    int PlayerSorted = 0;
    int OpponentSorted = 0;
    int FloorsCompleted = 0;
    std::vector<int> Taps;  // the player's taps, given and chosen by rule
    double Seconds = 0;
};

class DuelCheck {
public:
    static constexpr uint64_t SolutionSeed = 1;
    static const std::vector<uint64_t>& RuleSeeds();

    // One match: the player taps `taps`, then plays by the opponent's rule when `ruleAfter` (its
    // own draws seeded from `seed` too), or else waits; the opponent's draws are seeded by `seed`.
    static DuelMatch Play(const ToolContent& content, Core::LevelSettings& level,
                          const std::vector<int>& taps, uint64_t seed, bool ruleAfter);

    // The faults of a duel level with its stored solution (empty: it passes).
    static std::vector<std::string> Faults(const ToolContent& content, Core::LevelSettings& level,
                                           const std::vector<int>& solution);
};

}  // namespace Halvex::ContentTool
