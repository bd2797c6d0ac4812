#pragma once
// SimOptions: the command line of liftwell-sim, parsed without side effects so every fault is
// reported before anything runs.

#include <optional>
#include <string>
#include <vector>

#include "game/flow/services/lang/Language.h"

namespace Liftwell::Sim {

struct SimOptions {
    std::string Mode;        // "level" or "game"
    std::string File;        // level: the level file
    std::string ContentDir;  // empty: the installed content, or the source tree's in a build tree
    std::vector<int> Taps;   // level: floor indices
    std::optional<int> StartFloor;
    std::optional<Halvex::Lang::Language> Lang;  // switched to after the start; English without it
    unsigned long long Seed = 1;
    float Step = 1.0f / 60.0f;
    bool Hint = false;      // level, plain or bonus: each line adds the hint for that board
    bool Autoplay = false;  // level, a duel: the player's cabin plays on by the opponent's rule
    // game: the data folder, the script, the wall clock's start (now, or the fixed start), and
    // the publisher switches as "Name=value", in the order given.
    std::string DataDir;
    std::string Script;
    bool ClockNow = false;
    std::vector<std::string> Publisher;
    bool Help = false;
};

// Parses argv; on a fault returns nullopt with `error` saying what is wrong.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

extern const char* kSimUsage;

}  // namespace Liftwell::Sim
