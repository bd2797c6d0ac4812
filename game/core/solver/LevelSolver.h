#pragma once
// LevelSolver: the fewest counted moves that win a plain level, found by searching the board states
// that the game's own exchange produces (SearchBoard). Refers to the level and its World; the
// caller owns both and hands over a level that is not started (nothing but the search may drive it:
// the search rewrites its board). Solve plays the start sequence on a freshly built level; SolveFrom
// searches from a board read off a level built from the same record (the hint's question).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Halvex::Core {

class Level;
class SearchBoard;

struct SolveOptions {
    static constexpr size_t kDefaultNodeLimit = 2'000'000;
    size_t NodeLimit = kDefaultNodeLimit;  // board states kept before the search gives up
    int MaxMoves = -1;                     // counted moves allowed; -1 for no bound
    bool Guided = true;                    // false: no lower bound (plain cheapest-first), to check it
    // Another thread sets it to stop the search early (the result is then Cancelled); may be null.
    const std::atomic<bool>* Cancel = nullptr;
};

struct SolveResult {
    enum class Outcome {
        Solved,        // Taps win in Moves counted moves, and no shorter win exists
        NoSolution,    // every state within MaxMoves was searched: no win
        LimitReached,  // the node limit ran out first: nothing is known
        Cancelled,     // Cancel was set: nothing is known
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
    LevelSolver(Level& level, Engine::World& world);

    SolveResult Solve(const SolveOptions& options);
    // From the board `codes` (SearchBoard::Read of a level built from the same record, so the places
    // line up) with the cabin standing at floor `at`; the held level takes that board first.
    // StartFilled is then the floors filled on that board.
    SolveResult SolveFrom(const std::vector<uint8_t>& codes, int at, const SolveOptions& options);

    // Counted moves of a tap list from the start: a tap on the floor the cabin stands at is free.
    static int CountMoves(const std::vector<int>& taps);

private:
    SolveResult Search(SearchBoard& board, std::vector<uint8_t> start, int at, const SolveOptions& options);

    Level& _level;
    Engine::World& _world;
};

}  // namespace Halvex::Core
