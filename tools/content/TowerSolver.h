#pragma once
// TowerSolver: proves a tower level winnable. It reads the built level (the player's level, and per
// floor its enemies' levels in the order the cabin fights them) and searches the orders in which
// the player can visit the floors, with the game's own fight rule: a floor is cleared only when
// every one of its fights is won, and each win adds the enemy's level to the player's. Since the
// player's level after any set of cleared floors is the same whatever their order, the search runs
// over sets of cleared floors. Refers to the level it is given.

#include <cstddef>
#include <vector>

namespace Halvex::Core {
class Level;
}

namespace Halvex::ContentTool {

struct TowerSolveResult {
    bool Solved = false;
    std::vector<int> Taps;     // the floors in a winning order of visits
    size_t States = 0;         // sets of cleared floors reached
    size_t WinningOrders = 0;  // how many visiting orders win (at most kCountLimit)
};

class TowerSolver {
public:
    static constexpr size_t kCountLimit = 1000000;

    explicit TowerSolver(const Core::Level& level);

    TowerSolveResult Solve() const;
    // Whether visiting the floors in this order wins, by the same rule.
    bool Wins(const std::vector<int>& taps) const;

    int PlayerLevel() const { return _player; }
    // Per floor, the enemies' levels in fight order (floor 0 holds none).
    const std::vector<std::vector<int>>& Enemies() const { return _enemies; }

private:
    // The player's level after clearing `floor` from `level`, or -1 if he dies there.
    long long Clear(long long level, int floor) const;

    int _player = 0;
    std::vector<std::vector<int>> _enemies;
};

}  // namespace Halvex::ContentTool
