/*
 * Draws chest boards from a recipe until one asks for more than the plain climb, then builds,
 * solves, replays and validates it before handing it back. Generate runs the loop: DrawChests sets
 * locks along a shuffled route, MakeBoard puts them into a level template, and ChestSolver reads
 * the built level back. The random draws come from a single generator, so their order is part of
 * the result. A disagreement between these steps throws logic_error, while running out of attempts
 * throws GenerationError.
 */
#include "tools/content/ChestGenerator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <numeric>
#include <stdexcept>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "tools/content/ChestSolver.h"
#include "tools/content/LevelLayout.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/LevelSummary.h"
#include "tools/content/LevelValidator.h"
#include "tools/content/LevelWriter.h"
#include "tools/content/SolutionReplay.h"
#include "tools/content/ToolContent.h"
#include "tools/content/detail/Rng.h"

namespace Halvex::ContentTool {

using Core::Category;
using Core::CharacterKind;
using Core::LevelTemplate;

namespace {

Category Group(int n) {
    // The remainder wraps numbers past the twelve groups round to the start: 13 gives the same
    // group as 1, so floors twelve apart share one.
    return static_cast<Category>(static_cast<int>(Category::Group1) + n % 12);
}

struct Drawn {
    Category Lock;
    Category Next;
    int Coins;
};

// The chests along a route: each lock takes the key in hand when the bearer reaches it; now and
// then a chest inside a floor swaps the key, and the last of each floor always hands over the key
// of the next floor on the route (a group other than the one in hand).
std::vector<std::vector<Drawn>> DrawChests(const LevelRecipe& r, const std::vector<int>& route,
                                           Category first, detail::Rng& rng) {
    // Indexed by floor, not by position in the route. The route holds floors from 1 up, so the
    // list of floor 0, where the bearer starts, stays empty.
    std::vector<std::vector<Drawn>> chests(static_cast<size_t>(r.Floors));
    auto other = [&](Category key) {
        // A handover of the same key would change nothing, and the next floor of the route would
        // open for the old key too, so the draw repeats until the group differs.
        Category next = key;
        while (next == key) next = Group(rng.Below(12));
        return next;
    };
    Category key = first;
    for (size_t i = 0; i < route.size(); ++i) {
        const int count = 1 + rng.Below(r.ChestsPerFloor);
        for (int c = 0; c < count; ++c) {
            const bool last = c == count - 1;
            Drawn d{key, Category::Unknown, 10 + 5 * rng.Below(5)};
            // The last chest of the route's last floor keeps Unknown, as no floor follows it. With
            // route {2, 1} and key A, floor 2 may get lock A, then lock A handing over B, and
            // floor 1 then starts with lock B.
            if ((last && i + 1 < route.size()) || (!last && rng.Below(3) == 0)) d.Next = other(key);
            chests[static_cast<size_t>(route[i])].push_back(d);
            if (d.Next != Category::Unknown) key = d.Next;
        }
    }
    return chests;
}

// The bearer on the first floor's place nearest the shaft, each other floor's chests from the shaft
// outwards (so the first listed is opened first).
LevelTemplate MakeBoard(const LevelRecipe& r, const LevelLayout& layout, Category key,
                        const std::vector<std::vector<Drawn>>& chests) {
    LevelTemplate t;
    LevelTemplate::CharacterEntry bearer;
    bearer.Kind = CharacterKind::ChestPlayer;
    bearer.Category = key;
    // The bearer goes in first so that he is character 0, the index the first floor's place refers
    // to below.
    t.Characters.push_back(bearer);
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
        } else {
            const auto& drawn = chests[static_cast<size_t>(f)];
            for (size_t c = 0; c < drawn.size(); ++c) {
                LevelTemplate::CharacterEntry chest;
                chest.Kind = CharacterKind::Chest;
                chest.Category = drawn[c].Lock;
                chest.NextCategory = drawn[c].Next;
                chest.Reward = {Core::RewardType::Money, drawn[c].Coins};
                // The index is read before the push, when the size equals the position the chest
                // will take: the first chest becomes 1, after the bearer.
                part.Places[c].Character = static_cast<int>(t.Characters.size());
                t.Characters.push_back(chest);
            }
        }
        floor.Parts.push_back(std::move(part));
        t.Floors.push_back(std::move(floor));
    }
    LevelTemplate::ElevatorEntry cabin;
    cabin.Kind = Core::ElevatorKind::Chest;
    cabin.Side = r.Side;
    cabin.Width = layout.CabinWidth();
    cabin.Position = layout.CabinPosition();
    for (int p = 0; p < r.CabinPlaces; ++p)
        cabin.Places.push_back({layout.CabinPlacePosition(p), false, std::nullopt});
    t.Elevators.push_back(std::move(cabin));
    return t;
}

}  // namespace

GeneratedLevel ChestGenerator::Generate(const LevelRecipe& r, uint64_t seed) const {
    detail::Rng rng(detail::Rng::Derive(seed, r.Name));
    const LevelLayout layout(_content.Game(), r.Side, r.PlacesPerPart, r.CabinPlaces);
    auto stage = _content.NewStage();
    std::unique_ptr<Core::LevelSettings> onStage, previous;
    std::vector<int> bottomUp(static_cast<size_t>(r.Floors - 1));
    std::iota(bottomUp.begin(), bottomUp.end(), 1);

    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        std::vector<int> route = bottomUp;
        rng.Shuffle(route);
        const Category key = Group(rng.Below(12));
        const auto chests = DrawChests(r, route, key, rng);

        // The settings of the board built last stay alive while Build puts the new one on the
        // stage; they are freed an attempt later.
        previous = std::move(onStage);
        onStage = std::make_unique<Core::LevelSettings>();
        Core::LevelSettings& s = *onStage;
        s.Id = r.Index + 1;
        s.Name = r.Name;
        s.Type = Core::LevelType::Chest;
        s.Sequence = r.Sequence;
        s.ElevatorSide = r.Side;
        s.Prefab = MakeBoard(r, layout, key, chests);
        LevelSummary::Of(s.Prefab).ApplyTo(s);
        s.MaxSteps = -1;
        s.Duration = -1;

        Core::Level& level = stage->Build(s);
        const ChestSolver solver(level);
        // With two floors there is just one order of visits, so the plain climb is the drawn route
        // and every draw would be refused. The test therefore needs at least two chest floors.
        if (r.Floors > 2 && solver.Wins(bottomUp)) continue;  // no puzzle: the plain climb wins
        // The route found may differ from the drawn one, since the search stops at the first win
        // it meets; the drawn route only ensures that a win exists.
        const ChestSolveResult solved = solver.Solve();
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
        out.Text = LevelWriter::Write(out.Settings, out.Solution);
        // The check reads the written text rather than the record, so a fault made while writing
        // shows up here as well.
        const auto faults = LevelValidator(_content).CheckText(out.Text, r.Folder() + "/" + r.FileName());
        if (!faults.empty())
            throw std::logic_error(
                fmt::format("{}: the generated level fails validation: {}", r.Name, faults.front()));
        return out;
    }
    throw GenerationError(fmt::format(
        "recipe {}: in {} draws every board let the plain climb win; give it more floors or chests", r.Name,
        kAttempts));
}

}  // namespace Halvex::ContentTool
