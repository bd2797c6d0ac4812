#pragma once
// ChestSolver: proves a chest level winnable. It reads the built level (the bearer's key, and per
// floor its chests in the order the cabin visits them: each lock and the key it hands over) and
// searches the orders in which the bearer can visit the floors, with the game's own rule: a chest
// opens only for a key of its category and may swap the key; a wrong one ends the level. A won
// visit opens every chest of the floor, so a state is the set of opened floors and the key in hand.
// Refers to the level it is given.

#include <cstddef>
#include <vector>

#include "game/core/board/Category.h"

namespace Halvex::Core {
class Level;
}

namespace Halvex::ContentTool {

struct ChestSolveResult {
    bool Solved = false;
    std::vector<int> Taps;  // the floors in a winning order of visits
    size_t States = 0;      // (opened floors, key) states reached
};

class ChestSolver {
public:
    struct Lock {
        Core::Category Category;
        Core::Category Next;  // Unknown: the key is kept
    };

    explicit ChestSolver(const Core::Level& level);

    ChestSolveResult Solve() const;
    // Whether visiting the floors in this order wins, by the same rule.
    bool Wins(const std::vector<int>& taps) const;

    Core::Category Key() const { return _key; }
    const std::vector<std::vector<Lock>>& Chests() const { return _chests; }

    // The key after opening `floor` with `key`, or None if a lock there does not take it.
    Core::Category Open(Core::Category key, int floor) const;

private:
    Core::Category _key = Core::Category::None;
    std::vector<std::vector<Lock>> _chests;
};

}  // namespace Halvex::ContentTool
