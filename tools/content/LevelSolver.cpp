#include "tools/content/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "tools/content/SearchBoard.h"
#include "tools/content/detail/StateTable.h"

namespace Halvex::Tools {

LevelSolver::LevelSolver(Core::Level& level, Engine::World& world) : _level(level), _world(world) {}

int LevelSolver::CountMoves(const std::vector<int>& taps) {
    int at = 0, moves = 0;
    for (int tap : taps) {
        moves += tap != at;
        at = tap;
    }
    return moves;
}

namespace {

// Lower bound on the moves still needed: every unfilled floor must be arrived at, and arriving at
// a floor other than the cabin's costs a move; the cabin's own floor may be finished by a free tap.
// It drops by at most one per move and not at all on a free tap, so the search stays exact.
uint8_t Heuristic(uint32_t filled, uint32_t all, int cabinFloor) {
    const uint32_t open = all & ~filled;
    return static_cast<uint8_t>(std::popcount(open) - ((open >> cabinFloor) & 1u));
}

}  // namespace

// Contract: the level is freshly built. The start sequence runs first, as the game plays it: an
// exchange at floor 0, then the first trip, which goes to floor 0 and costs nothing, and its
// exchange there. From that state the search is A* over (board, cabin floor): a tap on another
// floor costs one move, a tap on the cabin's floor costs none but still runs an exchange. States are
// expanded in order of moves + Heuristic, deepest first among equals; the first won state taken out
// has the fewest moves. MaxMoves prunes every state that cannot win within it; NodeLimit bounds the
// states kept. Output: the taps (free ones included) and their counted moves, or why there are none.
SolveResult LevelSolver::Solve(const SolveOptions& options) {
    SearchBoard board(_level, _world);
    const int floors = board.FloorCount();
    const size_t places = static_cast<size_t>(board.PlaceCount());
    const uint32_t all = board.AllFloors();
    const int maxMoves = options.MaxMoves < 0 ? std::numeric_limits<uint16_t>::max() - 1 : options.MaxMoves;

    detail::StateTable table(places + 1);
    std::vector<uint8_t> parentKey(places + 1), child(places + 1);

    board.Exchange(0);
    board.Read(child.data());
    board.Exchange(0);
    board.Read(child.data());
    child[places] = 0;
    SolveResult result;
    const uint32_t startFilled = board.FilledFloors();
    if (startFilled == all) {
        result.Result = SolveResult::Outcome::Solved;
        result.Nodes = 1;
        return result;
    }

    // Open states by f = moves + heuristic; each bucket is a stack, so the deepest goes first.
    struct Entry {
        uint32_t Index;
        uint16_t Moves;
    };
    std::vector<std::vector<Entry>> buckets;
    auto push = [&](uint32_t index, uint16_t moves, uint8_t h) {
        const size_t f = static_cast<size_t>(moves) + h;
        if (buckets.size() <= f) buckets.resize(f + 1);
        buckets[f].push_back({index, moves});
    };
    std::vector<uint8_t> expanded, won;  // by state index
    auto finish = [&](uint32_t goal) {
        result.Result = SolveResult::Outcome::Solved;
        result.Moves = table.Moves(goal);
        for (uint32_t i = goal; table.Parent(i) != detail::StateTable::kNone; i = table.Parent(i))
            result.Taps.push_back(table.Tap(i));
        std::reverse(result.Taps.begin(), result.Taps.end());
        result.Nodes = table.Size();
        result.Expanded = static_cast<size_t>(std::count(expanded.begin(), expanded.end(), 1));
        return result;
    };

    const uint8_t startH = Heuristic(startFilled, all, 0);
    if (startH > maxMoves) {
        result.Nodes = 1;
        return result;
    }
    push(table.Add(child.data(), 0, detail::StateTable::kNone, 0), 0, startH);
    expanded.push_back(0);
    won.push_back(0);

    for (size_t f = 0; f < buckets.size(); ++f) {
        while (!buckets[f].empty()) {
            const Entry entry = buckets[f].back();
            buckets[f].pop_back();
            if (expanded[entry.Index] || table.Moves(entry.Index) != entry.Moves) continue;  // stale
            if (won[entry.Index]) return finish(entry.Index);
            expanded[entry.Index] = 1;
            std::copy(table.Key(entry.Index), table.Key(entry.Index) + places + 1, parentKey.begin());
            const int at = parentKey[places];
            for (int tap = 0; tap < floors; ++tap) {
                const int moves = entry.Moves + (tap != at ? 1 : 0);
                if (moves > maxMoves) continue;
                board.Write(parentKey.data());
                board.Exchange(tap);
                board.Read(child.data());
                child[places] = static_cast<uint8_t>(tap);
                const uint32_t filled = board.FilledFloors();
                const uint8_t h = Heuristic(filled, all, tap);
                if (moves + h > maxMoves) continue;
                const auto m16 = static_cast<uint16_t>(moves);
                uint32_t index;
                if (auto found = table.Find(child.data())) {
                    index = *found;
                    if (expanded[index] || table.Moves(index) <= m16) continue;
                    table.Improve(index, m16, entry.Index, static_cast<uint8_t>(tap));
                } else {
                    if (table.Size() >= options.NodeLimit) {
                        result.Result = SolveResult::Outcome::LimitReached;
                        result.Nodes = table.Size();
                        result.Expanded = static_cast<size_t>(std::count(expanded.begin(), expanded.end(), 1));
                        return result;
                    }
                    index = table.Add(child.data(), m16, entry.Index, static_cast<uint8_t>(tap));
                    expanded.push_back(0);
                    won.push_back(filled == all ? 1 : 0);
                }
                // Nothing open is cheaper than f, so a win reached in f moves is the best there is.
                if (filled == all && static_cast<size_t>(moves) == f) return finish(index);
                push(index, m16, h);
            }
        }
    }
    result.Result = SolveResult::Outcome::NoSolution;
    result.Nodes = table.Size();
    result.Expanded = static_cast<size_t>(std::count(expanded.begin(), expanded.end(), 1));
    return result;
}

}  // namespace Halvex::Tools
