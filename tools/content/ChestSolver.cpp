/*
 * Turns a built chest level into a starting key and a list of locks per floor, then judges orders
 * of visits from those alone. The constructor reads the level once; Open plays a single floor, and
 * both Wins, for a given order, and Solve, for the search, rest on it. Category::None is the sign
 * of a lost visit.
 */
#include "tools/content/ChestSolver.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Node.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/ChestPlayer.h"

namespace Halvex::ContentTool {

using Core::Category;
using Core::ChestElevator;

ChestSolver::ChestSolver(const Core::Level& level) {
    auto* cabin = level.Elevators.empty() ? nullptr : dynamic_cast<ChestElevator*>(level.Elevators[0]);
    if (!cabin || !cabin->Player())
        throw std::invalid_argument("the level is no chest level: it has no chest cabin with a key bearer");
    _key = cabin->Player()->GetCategory();
    const glm::vec3 cabinAt = cabin->GetNode().Position();
    // Floor 0 gets an empty list, so that an index into _chests is the floor's number.
    for (size_t f = 0; f < level.Floors.size(); ++f) {
        std::vector<Lock> locks;
        if (f > 0) {
            const Core::Floor& floor = *level.Floors[f];
            // Where the cabin stands when it stops at this floor: its own x and z with the floor's
            // height, since the visit order is worked out from that point.
            glm::vec3 stop = cabinAt;
            stop.y = floor.GetNode().Position().y;
            for (const Core::CharacterPlace* p : ChestElevator::VisitOrder(floor, stop))
                if (auto* chest = dynamic_cast<const Core::Chest*>(p->Character))
                    locks.push_back({chest->GetCategory(), chest->NextCategory()});
        }
        _chests.push_back(std::move(locks));
    }
}

Category ChestSolver::Open(Category key, int floor) const {
    // With locks A handing over B, then B, key A leaves with B, while key B fails at the first
    // lock. A floor without chests returns the key unchanged.
    for (const Lock& lock : _chests[static_cast<size_t>(floor)]) {
        if (lock.Category != key) return Category::None;
        if (lock.Next != Category::Unknown) key = lock.Next;
    }
    return key;
}

bool ChestSolver::Wins(const std::vector<int>& taps) const {
    Category key = _key;
    std::vector<bool> opened(_chests.size(), false);
    opened[0] = true;
    for (int tap : taps) {
        if (tap < 0 || static_cast<size_t>(tap) >= _chests.size()) return false;
        if (opened[static_cast<size_t>(tap)]) continue;
        key = Open(key, tap);
        if (key == Category::None) return false;
        opened[static_cast<size_t>(tap)] = true;
    }
    for (size_t f = 0; f < opened.size(); ++f)
        if (!opened[f] && !_chests[f].empty()) return false;
    return true;
}

ChestSolveResult ChestSolver::Solve() const {
    std::vector<int> floors;
    for (size_t f = 1; f < _chests.size(); ++f)
        if (!_chests[f].empty()) floors.push_back(static_cast<int>(f));
    const size_t n = floors.size();
    // Bit i stands for floors[i], not for floor i: with chests on floors 1 and 3, floor 3 is bit 1
    // and full is 3. With no chests full is 0 and the start already wins without a tap.
    const size_t full = (size_t{1} << n) - 1;
    // Depth-first over (opened set, key), remembering where each state came from.
    using State = std::pair<size_t, Category>;
    std::map<State, std::pair<State, int>> from;
    std::vector<State> stack{{0, _key}};
    // The -1 marks the start, where the walk back from a win stops.
    from[{0, _key}] = {{0, _key}, -1};
    ChestSolveResult result;
    while (!stack.empty()) {
        const State s = stack.back();
        stack.pop_back();
        if (s.first == full) {
            result.Solved = true;
            for (State at = s; from[at].second >= 0; at = from[at].first)
                result.Taps.insert(result.Taps.begin(), from[at].second);
            break;
        }
        for (size_t i = n; i-- > 0;) {  // pushed high first, so the lowest floor is tried first
            if (s.first & (size_t{1} << i)) continue;
            const Category key = Open(s.second, floors[i]);
            if (key == Category::None) continue;
            const State next{s.first | (size_t{1} << i), key};
            // What can still be opened depends only on the set and the key, so a state reached by
            // another order needs no second look.
            if (from.count(next)) continue;
            from[next] = {s, floors[i]};
            stack.push_back(next);
        }
    }
    result.States = from.size();
    return result;
}

}  // namespace Halvex::ContentTool
