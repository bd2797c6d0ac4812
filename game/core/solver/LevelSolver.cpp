#include "game/core/solver/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/board/Category.h"
#include "game/core/solver/SearchBoard.h"
#include "game/core/solver/detail/StateTable.h"

namespace Halvex::Core {

LevelSolver::LevelSolver(Level& level, Engine::World& world) : _level(level), _world(world) {}

int LevelSolver::CountMoves(const std::vector<int>& taps) {
    int at = 0, moves = 0;
    for (int tap : taps) {
        moves += tap != at;
        at = tap;
    }
    return moves;
}

namespace {

// Contract: a lower bound on the counted moves still needed from a state (`codes`, the filled
// floors, the cabin at floor `at`). Think of play as runs: a move starts a run of arrivals at one
// floor, and free taps continue it. Every floor X that is not filled needs a run of its own, and
// more when its traffic does not fit one cabinful (the open places, c) per run:
// - deliveries: the characters of X's category that stand elsewhere can only get off at X, at most
//   c per run, so X needs ceil(elsewhere / c) runs;
// - pickups: the characters standing on X whose real category is another one can only leave X into
//   the cabin, and none of them gets off again during the same run (nothing of another category, and
//   no hidden character, gets off at X), so X needs ceil(wrong / c) runs.
// The cabin's own floor may be finished by free taps in the run under way: it needs runs only for
// its characters that stand on other floors, and for the wrong ones beyond what the run under way
// can still take (the open places not holding a character of another real category).
// Two floors X and Y, neither the cabin's, that each need one run and each hold a character of the
// other's category cannot do with one run each: X's characters on Y must leave Y before X's run and
// Y's on X must leave X before Y's run. So one of the two needs a second run, and such pairs add a
// largest set of pairs sharing no floor (a second run of one floor serves all its pairs).
// The bound drops by at most one per move and not at all on a free tap, which keeps the search
// exact. Floors sharing a category fall back to one run per unfilled floor.
class MoveBound {
public:
    explicit MoveBound(const SearchBoard& board) : _board(board), _floorOf(kCategoryGroupCount, -1) {
        if (board.DistinctFloorCategories())  // which also means every floor has one of the twelve
            for (int f = 0; f < board.FloorCount(); ++f)
                _floorOf[static_cast<size_t>(board.FloorCategory(f))] = f;
        _elsewhere.resize(static_cast<size_t>(board.FloorCount()));
        _inCabin.resize(static_cast<size_t>(board.FloorCount()));
        _wrong.resize(static_cast<size_t>(board.FloorCount()));
        _holds.resize(static_cast<size_t>(board.FloorCount()));
    }

    uint8_t operator()(const uint8_t* codes, uint32_t filled, int at) {
        const uint32_t open = _board.AllFloors() & ~filled;
        if (!_board.DistinctFloorCategories())
            return static_cast<uint8_t>(std::popcount(open) - ((open >> at) & 1u));
        std::fill(_elsewhere.begin(), _elsewhere.end(), 0);
        std::fill(_inCabin.begin(), _inCabin.end(), 0);
        std::fill(_wrong.begin(), _wrong.end(), 0);
        std::fill(_holds.begin(), _holds.end(), 0u);
        const int cabin = _board.FloorCount();
        const int atCategory = _board.FloorCategory(at);
        int strangersInCabin = 0;  // cabin places holding a character that cannot get off at `at`
        for (int g = 0; g < _board.PlaceCount(); ++g) {
            const int category = SearchBoard::RealCategory(codes, g);
            if (category < 0) continue;
            const int container = _board.ContainerOf(g);
            if (container == cabin)
                strangersInCabin += category != atCategory ? 1 : 0;
            else if (category != _board.FloorCategory(container))
                _wrong[static_cast<size_t>(container)] += 1;
            const int home = _floorOf[static_cast<size_t>(category)];
            if (home < 0 || container == home) continue;
            if (container != cabin) _holds[static_cast<size_t>(container)] |= 1u << home;
            _elsewhere[static_cast<size_t>(home)] += 1;
            if (container == cabin) _inCabin[static_cast<size_t>(home)] += 1;
        }
        const int c = std::max(1, _board.OpenCabinPlaces());
        auto runs = [c](int cells) { return cells > 0 ? (cells + c - 1) / c : 0; };
        int bound = 0;
        uint32_t single = 0;  // floors other than the cabin's that need exactly one run
        for (int f = 0; f < cabin; ++f) {
            const auto i = static_cast<size_t>(f);
            if (f == at) {
                bound +=
                    std::max(runs(_elsewhere[i] - _inCabin[i]), runs(_wrong[i] - (c - strangersInCabin)));
                continue;
            }
            const int needed = std::max({(open >> f) & 1u ? 1 : 0, runs(_elsewhere[i]), runs(_wrong[i])});
            bound += needed;
            if (needed == 1) single |= 1u << f;
        }
        // Pairs of such floors holding each other's characters.
        for (int f = 0; f < cabin; ++f) {
            _pairs[static_cast<size_t>(f)] = 0;
            if (!((single >> f) & 1u)) continue;
            for (uint32_t m = _holds[static_cast<size_t>(f)] & single; m; m &= m - 1) {
                const int g = std::countr_zero(m);
                if ((_holds[static_cast<size_t>(g)] >> f) & 1u) _pairs[static_cast<size_t>(f)] |= 1u << g;
            }
        }
        bound += LargestMatching(single);
        return static_cast<uint8_t>(std::min(bound, 255));
    }

private:
    // The most pairs (of _pairs) among the floors `left` that share no floor: the lowest floor is
    // either left out or paired with one of its partners. At most twelve floors take part.
    int LargestMatching(uint32_t left) const {
        while (left && !(_pairs[static_cast<size_t>(std::countr_zero(left))] & left)) left &= left - 1;
        if (!left) return 0;
        const int f = std::countr_zero(left);
        const uint32_t rest = left & ~(1u << f);
        int best = LargestMatching(rest);
        for (uint32_t m = _pairs[static_cast<size_t>(f)] & rest; m; m &= m - 1)
            best = std::max(best, 1 + LargestMatching(rest & ~(1u << std::countr_zero(m))));
        return best;
    }

    const SearchBoard& _board;
    std::vector<int> _floorOf;  // category value -> its floor
    std::vector<int> _elsewhere, _inCabin, _wrong;
    std::vector<uint32_t> _holds;  // bit g of floor f: f holds a character of floor g's category
    uint32_t _pairs[32] = {};      // bit g of floor f: f and g need each other's runs first
};

}  // namespace

// Contract: the level is freshly built. The start sequence runs first, as the game plays it: an
// exchange at floor 0, then the first trip, which goes to floor 0 and costs nothing, and its
// exchange there. The search then starts from that state with the cabin at floor 0.
SolveResult LevelSolver::Solve(const SolveOptions& options) {
    SearchBoard board(_level, _world);
    std::vector<uint8_t> start(static_cast<size_t>(board.PlaceCount()) + 1);
    board.Exchange(0);
    board.Read(start.data());
    board.Exchange(0);
    board.Read(start.data());
    return Search(board, std::move(start), 0, options);
}

SolveResult LevelSolver::SolveFrom(const std::vector<uint8_t>& codes, int at, const SolveOptions& options) {
    SearchBoard board(_level, _world);
    const auto places = static_cast<size_t>(board.PlaceCount());
    if (codes.size() != places || at < 0 || at >= board.FloorCount())
        throw std::invalid_argument(fmt::format(
            "the board has {} places and the cabin at floor {}; this level has {} places and floors 0..{}",
            codes.size(), at, places, board.FloorCount() - 1));
    board.Write(codes.data());
    std::vector<uint8_t> start(codes);
    start.push_back(0);
    return Search(board, std::move(start), at, options);
}

// Contract: `board` holds the state `start` (its places, then one byte for the cabin's floor) with
// the cabin at floor `at`. The search is A* over (board, cabin floor): a tap on another floor costs
// one move, a tap on the cabin's floor costs none but still runs an exchange. States are expanded in
// order of moves + MoveBound, the most moves made first among equals; the first won state taken out
// has the fewest moves. A trip whose exchange leaves the board as it was is not followed. MaxMoves
// prunes every state that cannot win within it; NodeLimit bounds the states kept; Cancel stops it.
// Output: the taps (free ones included) and their counted moves, or why there are none.
SolveResult LevelSolver::Search(SearchBoard& board, std::vector<uint8_t> start, int at,
                                const SolveOptions& options) {
    const int floors = board.FloorCount();
    const size_t places = static_cast<size_t>(board.PlaceCount());
    const uint32_t all = board.AllFloors();
    MoveBound bound(board);
    auto heuristic = [&](const uint8_t* codes, uint32_t filled, int cabinAt) -> uint8_t {
        return options.Guided ? bound(codes, filled, cabinAt) : 0;
    };
    const int maxMoves = options.MaxMoves < 0 ? std::numeric_limits<uint16_t>::max() - 1 : options.MaxMoves;

    // State indices are 32-bit; memory runs out long before this many states anyway.
    const size_t nodeLimit = std::min<size_t>(options.NodeLimit, detail::StateTable::kNone - 1);
    detail::StateTable table(places + 1);
    std::vector<uint8_t> parentKey(places + 1), child(std::move(start));
    child[places] = static_cast<uint8_t>(at);
    SolveResult result;
    const uint32_t startFilled = board.FilledFloors();
    result.StartFilled = startFilled;
    if (startFilled == all) {
        result.Result = SolveResult::Outcome::Solved;
        result.Nodes = 1;
        return result;
    }

    // Open states by f = moves + heuristic, and within one f by moves, the most first: among
    // states that may win within f, the one with the fewest moves left to guess goes first. Each
    // (f, moves) bucket is a stack.
    struct Entry {
        uint32_t Index;
        uint16_t Moves;
    };
    std::vector<std::vector<std::vector<Entry>>> buckets;  // [f][moves]
    size_t current = 0;  // the f being taken from; f never drops below it with an exact bound
    auto push = [&](uint32_t index, uint16_t moves, uint8_t h) {
        const size_t f = std::max(current, static_cast<size_t>(moves) + h);
        if (buckets.size() <= f) buckets.resize(f + 1);
        auto& byMoves = buckets[f];
        if (byMoves.size() <= moves) byMoves.resize(static_cast<size_t>(moves) + 1);
        byMoves[moves].push_back({index, moves});
    };
    // The next open state of f, or false when f has none left.
    auto pop = [&](size_t f, Entry& out) {
        auto& byMoves = buckets[f];
        while (!byMoves.empty() && byMoves.back().empty()) byMoves.pop_back();
        if (byMoves.empty()) return false;
        out = byMoves.back().back();
        byMoves.back().pop_back();
        return true;
    };
    std::vector<uint8_t> expanded, won;  // by state index
    auto end = [&](SolveResult::Outcome outcome) {
        result.Result = outcome;
        result.Nodes = table.Size();
        result.Expanded = static_cast<size_t>(std::count(expanded.begin(), expanded.end(), 1));
        return result;
    };
    auto finish = [&](uint32_t goal) {
        result.Moves = table.Moves(goal);
        for (uint32_t i = goal; table.Parent(i) != detail::StateTable::kNone; i = table.Parent(i))
            result.Taps.push_back(table.Tap(i));
        std::reverse(result.Taps.begin(), result.Taps.end());
        return end(SolveResult::Outcome::Solved);
    };

    const uint8_t startH = heuristic(child.data(), startFilled, at);
    push(table.Add(child.data(), 0, detail::StateTable::kNone, 0), 0, startH);
    expanded.push_back(0);
    won.push_back(0);

    uint32_t polls = 0;
    for (size_t& f = current; f < buckets.size(); ++f) {
        for (Entry entry; pop(f, entry);) {
            if (expanded[entry.Index] || table.Moves(entry.Index) != entry.Moves) continue;  // stale
            if (won[entry.Index]) return finish(entry.Index);
            if (options.Cancel && (polls++ & 255u) == 0 && options.Cancel->load(std::memory_order_relaxed))
                return end(SolveResult::Outcome::Cancelled);
            expanded[entry.Index] = 1;
            std::copy(table.Key(entry.Index), table.Key(entry.Index) + places + 1, parentKey.begin());
            const int from = parentKey[places];
            uint32_t parentFilled = 0;
            bool parentFilledKnown = false;
            for (int tap = 0; tap < floors; ++tap) {
                const int moves = entry.Moves + (tap != from ? 1 : 0);
                if (moves > maxMoves) continue;
                board.Write(parentKey.data());
                if (!parentFilledKnown) parentFilled = board.FilledFloors(), parentFilledKnown = true;
                board.Exchange(tap);
                std::copy(parentKey.begin(), parentKey.end(), child.begin());
                board.ReadAfter(tap, child.data());
                // A trip that changes nothing on the board is never part of a shortest route: staying
                // where the cabin is reaches every later state at no greater cost.
                if (tap != from && std::equal(child.begin(), child.begin() + static_cast<ptrdiff_t>(places),
                                              parentKey.begin()))
                    continue;
                child[places] = static_cast<uint8_t>(tap);
                const uint32_t filled = board.FilledAfter(tap, parentFilled);
                const uint8_t h = heuristic(child.data(), filled, tap);
                if (moves + h > maxMoves) continue;
                const auto m16 = static_cast<uint16_t>(moves);
                uint32_t index;
                if (auto found = table.Find(child.data())) {
                    index = *found;
                    if (expanded[index] || table.Moves(index) <= m16) continue;
                    table.Improve(index, m16, entry.Index, static_cast<uint8_t>(tap));
                } else {
                    if (table.Size() >= nodeLimit) return end(SolveResult::Outcome::LimitReached);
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
    return end(SolveResult::Outcome::NoSolution);
}

}  // namespace Halvex::Core
