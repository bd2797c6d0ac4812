/*
 * Copies the levels out of the built board once and answers from those numbers alone. Solve goes
 * forward over bit sets of cleared floors to find the player's level at each set he can reach,
 * then backwards to count the winning orders, and last picks one order along sets with a count
 * above zero. Wins and Solve both judge fights through Clear.
 */
#include "tools/content/TowerSolver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Node.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/TowerElevator.h"

namespace Halvex::ContentTool {

using Core::TowerElevator;

TowerSolver::TowerSolver(const Core::Level& level) {
    auto* cabin = level.Elevators.empty() ? nullptr : dynamic_cast<TowerElevator*>(level.Elevators[0]);
    if (!cabin || !cabin->Player())
        throw std::invalid_argument(
            "the level is no tower level: it has no tower cabin with an armed player");
    _player = cabin->Player()->Level();
    const glm::vec3 cabinAt = cabin->GetNode().Position();
    for (size_t f = 0; f < level.Floors.size(); ++f) {
        std::vector<int> levels;
        if (f > 0) {
            const Core::Floor& floor = *level.Floors[f];
            glm::vec3 stop = cabinAt;
            // The cabin's own position at this floor's height: where it would stand when it stops
            // here, without moving it.
            stop.y = floor.GetNode().Position().y;
            for (const Core::CharacterPlace* p : TowerElevator::FightOrder(floor, stop))
                if (auto* enemy = dynamic_cast<const Core::ArmedEnemy*>(p->Character))
                    levels.push_back(enemy->Level());
        }
        // Pushed for floor 0 and for empty floors too, so that an index into _enemies is a floor
        // number.
        _enemies.push_back(std::move(levels));
    }
}

long long TowerSolver::Clear(long long level, int floor) const {
    for (int enemy : _enemies[static_cast<size_t>(floor)]) {
        // Order matters within a floor: from level 10, enemies 4 then 14 give 28, while 14 first
        // gives -1.
        if (!TowerElevator::PlayerWins(static_cast<int>(level), enemy)) return -1;
        level += enemy;
    }
    return level;
}

bool TowerSolver::Wins(const std::vector<int>& taps) const {
    long long level = _player;
    std::vector<bool> cleared(_enemies.size(), false);
    cleared[0] = true;
    for (int tap : taps) {
        if (tap < 0 || static_cast<size_t>(tap) >= _enemies.size()) return false;
        // A second visit adds nothing; without this the floor's enemies would be counted twice.
        if (cleared[static_cast<size_t>(tap)]) continue;
        level = Clear(level, tap);
        if (level < 0) return false;
        cleared[static_cast<size_t>(tap)] = true;
    }
    for (bool c : cleared)
        if (!c) return false;
    return true;
}

TowerSolveResult TowerSolver::Solve() const {
    // Floors with enemies, as bits of a set; floors without any are cleared on arrival.
    std::vector<int> floors;
    for (size_t f = 1; f < _enemies.size(); ++f)
        if (!_enemies[f].empty()) floors.push_back(static_cast<int>(f));
    const size_t n = floors.size();
    // Both tables have one entry per set, so each further enemy floor doubles them: 20 floors need
    // about a million entries each.
    const size_t full = (size_t{1} << n) - 1;
    // Winning orders from each set, counted back from the full set (capped).
    std::vector<long long> levelOf(full + 1, -1);
    std::vector<size_t> ways(full + 1, 0);
    levelOf[0] = _player;
    // Adding a floor gives a larger number, so counting upwards meets each set after all sets that
    // lead to it.
    for (size_t set = 0; set <= full; ++set) {
        if (levelOf[set] < 0) continue;
        for (size_t i = 0; i < n; ++i) {
            if (set & (size_t{1} << i)) continue;
            long long next = Clear(levelOf[set], floors[i]);
            if (next >= 0) levelOf[set | (size_t{1} << i)] = next;
        }
    }
    TowerSolveResult result;
    for (size_t set = 0; set <= full; ++set) result.States += levelOf[set] >= 0 ? 1 : 0;
    if (levelOf[full] < 0) return result;
    ways[full] = 1;
    // Downwards, so that the larger sets are counted first. The test comes before the decrement,
    // which lets the unsigned counter reach 0 and stop.
    for (size_t set = full + 1; set-- > 0;) {
        if (levelOf[set] < 0 || set == full) continue;
        size_t w = 0;
        for (size_t i = 0; i < n; ++i) {
            size_t next = set | (size_t{1} << i);
            if (next == set || levelOf[next] < 0 || Clear(levelOf[set], floors[i]) < 0) continue;
            // Capped at each addition, so the sum cannot overflow.
            w = std::min(kCountLimit, w + ways[next]);
        }
        ways[set] = w;
    }
    result.Solved = true;
    result.WinningOrders = ways[0];
    // One winning order: from the empty set, always to a set that still leads to the full one;
    // the lowest floor first among the choices, so the route reads bottom-up where it can.
    size_t set = 0;
    // Ends because each set chosen has a count above zero, and so a next step. Without enemy
    // floors `full` is 0 and the route stays empty.
    while (set != full) {
        for (size_t i = 0; i < n; ++i) {
            size_t next = set | (size_t{1} << i);
            if (next == set || levelOf[next] < 0 || ways[next] == 0 || Clear(levelOf[set], floors[i]) < 0)
                continue;
            result.Taps.push_back(floors[i]);
            set = next;
            break;
        }
    }
    return result;
}

}  // namespace Halvex::ContentTool
