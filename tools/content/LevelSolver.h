#pragma once
// LevelSolver: the fewest counted moves that win a plain level, found by searching the board states
// that the game's own exchange produces (SearchBoard). Refers to the level and its World; the
// caller owns both and hands over a level freshly built and not started, because the solver plays
// the start sequence on it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Halvex::Core {
class Level;
}

namespace Halvex::ContentTool {

struct SolveOptions {
    static constexpr size_t kDefaultNodeLimit = 2'000'000;
    size_t NodeLimit = kDefaultNodeLimit;  // board states kept before the search gives up
    int MaxMoves = -1;                     // counted moves allowed; -1 for no bound
    bool Guided = true;                    // false: no lower bound (plain cheapest-first), to check it
};

struct SolveResult {
    enum class Outcome {
        Solved,        // Taps win in Moves counted moves, and no shorter win exists
        NoSolution,    // every state within MaxMoves was searched: no win
        LimitReached,  // the node limit ran out first: nothing is known
    };
    Outcome Result = Outcome::NoSolution;
    std::vector<int> Taps;     // floors tapped after the start, taps on the cabin's own floor included
    int Moves = 0;             // counted moves of Taps
    size_t Nodes = 0;          // board states stored
    size_t Expanded = 0;       // board states whose taps were all tried
    uint32_t StartFilled = 0;  // bit f: floor f is filled once the start sequence has run

    bool Solved() const { return Result == Outcome::Solved; }
};

class LevelSolver {
public:
    LevelSolver(Core::Level& level, Engine::World& world);

    SolveResult Solve(const SolveOptions& options);

    // Counted moves of a tap list from the start: a tap on the floor the cabin stands at is free.
    static int CountMoves(const std::vector<int>& taps);

private:
    Core::Level& _level;
    Engine::World& _world;
};

}  // namespace Halvex::ContentTool
