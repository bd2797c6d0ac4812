/*
 * Draws boards for levels with a single player and returns the first one that needs more than a
 * straight climb. Generate shuffles a route, lets the caller's draw function lay out a board along
 * it, builds that board on a reused stage and passes it to the caller's prove function. MakeBoard
 * is the shared way to assemble such a board, with Group giving each floor its category. A
 * rejected board costs one attempt, whereas a disagreement between draw, solver and replay throws
 * at once.
 */
#include "tools/content/RouteLevelGenerator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <numeric>
#include <stdexcept>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "tools/content/LevelLayout.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/LevelSummary.h"
#include "tools/content/SolutionReplay.h"
#include "tools/content/ToolContent.h"
#include "tools/content/detail/Rng.h"

namespace Halvex::ContentTool {

using Core::Category;
using Core::LevelTemplate;

// Relies on twelve consecutive enumerators starting at Group1, so n = 13 gives the same category
// as n = 1. A negative n would land below Group1.
Category RouteLevelGenerator::Group(int n) {
    return static_cast<Category>(static_cast<int>(Category::Group1) + n % 12);
}

// Each occupant list must fit in PlacesPerPart, because places are indexed without a check. Floors
// beyond the end of the list stay empty, and occupants[0] is never read since floor 0 holds the
// player.
LevelTemplate RouteLevelGenerator::MakeBoard(
    const LevelRecipe& r, const LevelLayout& layout, const LevelTemplate::CharacterEntry& player,
    const std::vector<std::vector<LevelTemplate::CharacterEntry>>& occupants, Core::ElevatorKind cabinKind) {
    LevelTemplate t;
    t.Characters.push_back(player);
    for (int f = 0; f < r.Floors; ++f) {
        LevelTemplate::FloorEntry floor;
        floor.Category = Group(f);
        floor.Position = layout.FloorPosition(f);
        LevelTemplate::PartEntry part;
        part.Location = layout.LocationOf(0);
        part.Position = layout.PartPosition(0);
        part.Width = layout.PartWidth();
        for (int p = 0; p < r.PlacesPerPart; ++p)
            part.Places.push_back({layout.PlacePosition(0, p), std::nullopt});
        if (f == 0) {
            part.Places[0].Character = 0;
        } else if (static_cast<size_t>(f) < occupants.size()) {
            const auto& here = occupants[static_cast<size_t>(f)];
            for (size_t c = 0; c < here.size(); ++c) {
                // The index is taken before the push, so it names the entry about to be added; the
                // player holds 0 and the first occupant gets 1.
                part.Places[c].Character = static_cast<int>(t.Characters.size());
                t.Characters.push_back(here[c]);
            }
        }
        floor.Parts.push_back(std::move(part));
        t.Floors.push_back(std::move(floor));
    }
    LevelTemplate::ElevatorEntry cabin;
    cabin.Kind = cabinKind;
    cabin.Side = r.Side;
    cabin.Width = layout.CabinWidth();
    cabin.Position = layout.CabinPosition();
    for (int p = 0; p < r.CabinPlaces; ++p)
        cabin.Places.push_back({layout.CabinPlacePosition(p), false, std::nullopt});
    t.Elevators.push_back(std::move(cabin));
    return t;
}

GeneratedLevel RouteLevelGenerator::Generate(const LevelRecipe& r, uint64_t seed, const DrawBoard& draw,
                                             const Prove& prove) const {
    detail::Rng rng(detail::Rng::Derive(seed, r.Name));
    const LevelLayout layout(_content.Game(), r.Side, r.PlacesPerPart, r.CabinPlaces);
    auto stage = _content.NewStage();
    // The stage's level refers to its settings until the next build replaces it.
    std::unique_ptr<Core::LevelSettings> onStage, previous;
    // Floor indices above the first, in climbing order: four floors give 1, 2, 3. Floors must be
    // at least 1, or the size wraps around.
    std::vector<int> bottomUp(static_cast<size_t>(r.Floors - 1));
    std::iota(bottomUp.begin(), bottomUp.end(), 1);

    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        std::vector<int> route = bottomUp;
        rng.Shuffle(route);
        LevelTemplate board = draw(layout, route, rng);

        // Keeps the last attempt's settings alive until Build below has replaced the level that
        // refers to them.
        previous = std::move(onStage);
        onStage = std::make_unique<Core::LevelSettings>();
        Core::LevelSettings& s = *onStage;
        s.Id = r.Index + 1;
        s.Name = r.Name;
        s.Type = _type;
        s.Sequence = r.Sequence;
        s.ElevatorSide = r.Side;
        s.Prefab = std::move(board);
        LevelSummary::Of(s.Prefab).ApplyTo(s);
        s.MaxSteps = -1;
        s.Duration = -1;

        Core::Level& level = stage->Build(s);
        // With two floors the only route is the climb itself, so asking would reject every board.
        const RouteProof solved = prove(level, bottomUp, r.Floors > 2);
        // Tested before Solved, because ProveWith returns early on a winning climb and leaves
        // Solved false.
        if (solved.PlainClimbWins) continue;
        if (!solved.Solved)
            throw std::logic_error(
                fmt::format("{}: the drawn route {} does not win; the generator and the solver disagree",
                            r.Name, fmt::join(route, ",")));
        GeneratedLevel out;
        out.Settings = s;
        out.Solution = solved.Taps;
        out.Attempts = attempt;
        out.Nodes = solved.States;
        out.Settings.StepsToSolve = LevelSolver::CountMoves(out.Solution);
        const ReplayOutcome replay = SolutionReplay::Run(_content, out.Settings, out.Solution);
        if (replay.Result != "won")
            throw std::logic_error(fmt::format(
                "{}: the solver's route {} did not win in the scenario runner ({}); the search and the "
                "game disagree",
                r.Name, fmt::join(out.Solution, ","), replay.Result));
        out.ReplaySeconds = replay.Seconds;
        LevelGenerator::WriteChecked(_content, r, out);
        return out;
    }
    throw GenerationError(
        fmt::format("recipe {}: in {} draws every board let the plain climb win; give it more floors or {}",
                    r.Name, kAttempts, _occupants));
}

}  // namespace Halvex::ContentTool
