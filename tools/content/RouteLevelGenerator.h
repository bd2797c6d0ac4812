#pragma once
// RouteLevelGenerator: the draw-and-prove loop of the levels where one player rides the cabin
// alone (tower and chest levels). Each attempt shuffles a hidden route (an order of the floors
// above the first) and has the kind draw its board along it; a board that the plain climb, floor
// by floor from the bottom, would also win is drawn again. The kind's solver proves the board, its
// route becomes "Solution", is replayed with the scenario runner's code and the written level is
// validated before it is handed back. The same recipe and seed always give the same level. Refers
// to the content it is given.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/flow/content/LevelTemplate.h"
#include "tools/content/LevelGenerator.h"

namespace Halvex::Core {
class Level;
}

namespace Halvex::ContentTool {

class LevelLayout;
namespace detail {
class Rng;
}

// What a kind's solver says of one built board.
struct RouteProof {
    bool PlainClimbWins = false;  // no puzzle: the bottom-up climb wins already
    bool Solved = false;
    std::vector<int> Taps;  // the floors in a winning order of visits
    size_t States = 0;      // what the search stored
};

class RouteLevelGenerator {
public:
    static constexpr int kAttempts = 200;

    // The board of one attempt along `route`.
    using DrawBoard = std::function<Core::LevelTemplate(const LevelLayout& layout,
                                                        const std::vector<int>& route, detail::Rng& rng)>;
    // The proof of the built level; `askClimb` says whether the plain climb is to be ruled out.
    using Prove =
        std::function<RouteProof(const Core::Level& level, const std::vector<int>& bottomUp, bool askClimb)>;

    // `occupants` names what the floors hold ("enemies", "chests") in the message of a recipe that
    // never gives a puzzle.
    RouteLevelGenerator(const ToolContent& content, Core::LevelType type, std::string occupants)
        : _content(content), _type(type), _occupants(std::move(occupants)) {}

    GeneratedLevel Generate(const LevelRecipe& recipe, uint64_t seed, const DrawBoard& draw,
                            const Prove& prove) const;

    // The proof by a solver that reads the built level and answers Wins(taps) and Solve().
    template <class Solver>
    static RouteProof ProveWith(const Core::Level& level, const std::vector<int>& bottomUp, bool askClimb) {
        const Solver solver(level);
        RouteProof proof;
        if (askClimb && solver.Wins(bottomUp)) {
            proof.PlainClimbWins = true;
            return proof;
        }
        const auto solved = solver.Solve();
        proof.Solved = solved.Solved;
        proof.Taps = solved.Taps;
        proof.States = solved.States;
        return proof;
    }

    // The n-th of the twelve groups, wrapping.
    static Core::Category Group(int n);
    // The board: `player` on the first floor's place nearest the shaft, floor f's `occupants[f]`
    // from the shaft outwards (so the first listed is visited first), one part a floor, and a
    // cabin of `cabinKind` with the recipe's places.
    static Core::LevelTemplate MakeBoard(
        const LevelRecipe& recipe, const LevelLayout& layout,
        const Core::LevelTemplate::CharacterEntry& player,
        const std::vector<std::vector<Core::LevelTemplate::CharacterEntry>>& occupants,
        Core::ElevatorKind cabinKind);

private:
    const ToolContent& _content;
    Core::LevelType _type;
    std::string _occupants;
};

}  // namespace Halvex::ContentTool
