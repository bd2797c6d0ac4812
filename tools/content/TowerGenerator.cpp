/*
 * Draws tower boards until one passes, then solves, replays, writes and validates it before
 * handing it back. In each attempt a shuffled route goes to DrawLevels, its enemy levels go to
 * MakeBoard, and the template is built on one stage shared by all attempts, where TowerSolver
 * reads it. One random stream feeds the route, the levels and the enemies' weapons in that order,
 * so an added, dropped or moved draw changes what a seed gives.
 */
#include "tools/content/TowerGenerator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "tools/content/LevelLayout.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/LevelSummary.h"
#include "tools/content/LevelValidator.h"
#include "tools/content/LevelWriter.h"
#include "tools/content/SolutionReplay.h"
#include "tools/content/ToolContent.h"
#include "tools/content/TowerSolver.h"
#include "tools/content/detail/Rng.h"

namespace Halvex::ContentTool {

using Core::Category;
using Core::CharacterKind;
using Core::LevelTemplate;
using Core::WeaponKind;

namespace {

const std::vector<WeaponKind> kWeapons = {WeaponKind::Melee, WeaponKind::Gun, WeaponKind::MachineGun,
                                          WeaponKind::Flamethrower};

// Wraps after twelve groups, so floor 12 gets the category of floor 0 again.
Category Group(int n) {
    return static_cast<Category>(static_cast<int>(Category::Group1) + n % 12);
}

// The board of one draw: the player on the first floor's place nearest the shaft, each other
// floor's enemies from the shaft outwards (so the first listed is fought first).
LevelTemplate MakeBoard(const LevelRecipe& r, const LevelLayout& layout,
                        const std::vector<std::vector<int>>& levels, detail::Rng& rng) {
    LevelTemplate t;
    LevelTemplate::CharacterEntry player;
    player.Kind = CharacterKind::ArmedPlayer;
    player.Category = Category::Group1;
    player.Level = r.PlayerLevel;
    // The weapon changes every ten recipe indices: 0 to 9 take the first of the four, 10 to 19 the
    // second, and 40 starts again with the first.
    player.Weapon = kWeapons[static_cast<size_t>(r.Index / 10) % kWeapons.size()];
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
            // Places refer to characters by their index in t.Characters; the player was pushed
            // first, so he is 0.
            part.Places[0].Character = 0;
        } else {
            // Enemy e stands on place e, so a floor must not be given more enemies than
            // PlacesPerPart. The order of `levels` thereby becomes the order of the places.
            for (size_t e = 0; e < levels[static_cast<size_t>(f)].size(); ++e) {
                LevelTemplate::CharacterEntry enemy;
                enemy.Kind = CharacterKind::ArmedEnemy;
                enemy.Category = floor.Category;
                enemy.Level = levels[static_cast<size_t>(f)][e];
                enemy.Weapon = rng.Pick(kWeapons);
                // The index is taken before the push, when the list's size is still the slot this
                // enemy will fill.
                part.Places[e].Character = static_cast<int>(t.Characters.size());
                t.Characters.push_back(enemy);
            }
        }
        floor.Parts.push_back(std::move(part));
        t.Floors.push_back(std::move(floor));
    }
    LevelTemplate::ElevatorEntry cabin;
    cabin.Kind = Core::ElevatorKind::Tower;
    cabin.Side = r.Side;
    cabin.Width = layout.CabinWidth();
    cabin.Position = layout.CabinPosition();
    for (int p = 0; p < r.CabinPlaces; ++p)
        cabin.Places.push_back({layout.CabinPlacePosition(p), false, std::nullopt});
    t.Elevators.push_back(std::move(cabin));
    return t;
}

// Enemy levels along a route: each enemy a little below the player's level when he meets it (now
// and then exactly equal, which he still wins), and his level grows by each one beaten.
std::vector<std::vector<int>> DrawLevels(const LevelRecipe& r, const std::vector<int>& route,
                                         detail::Rng& rng) {
    // Indexed by floor, not by position in the route; the entry of floor 0 stays empty because the
    // route starts its numbers at 1.
    std::vector<std::vector<int>> levels(static_cast<size_t>(r.Floors));
    long long player = r.PlayerLevel;
    for (int floor : route) {
        const int count = 1 + rng.Below(r.EnemiesPerFloor);
        for (int e = 0; e < count; ++e) {
            // Whole-number bounds of three and seven tenths: a player at 10 meets 3 to 7. At level
            // 1 both products round down to 0 and are lifted to 1.
            long long low = std::max(1LL, player * 3 / 10), high = std::max(1LL, player * 7 / 10);
            long long level = rng.Below(6) == 0 ? player : low + rng.Below(static_cast<int>(high - low + 1));
            levels[static_cast<size_t>(floor)].push_back(static_cast<int>(level));
            // Must grow exactly as TowerSolver::Clear does, or the drawn route may no longer win.
            // A player at 10 who beats a 4 meets the next enemy at 14, and an equal one then takes
            // him to 28.
            player += level;
        }
    }
    return levels;
}

}  // namespace

GeneratedLevel TowerGenerator::Generate(const LevelRecipe& r, uint64_t seed) const {
    // The recipe's name goes into the seed, so recipes generated with one seed draw from streams
    // of their own.
    detail::Rng rng(detail::Rng::Derive(seed, r.Name));
    const LevelLayout layout(_content.Game(), r.Side, r.PlacesPerPart, r.CabinPlaces);
    auto stage = _content.NewStage();
    std::unique_ptr<Core::LevelSettings> onStage, previous;
    // The plain climb: with four floors it is 1, 2, 3. Floor 0 is left out because the player
    // starts there.
    std::vector<int> bottomUp(static_cast<size_t>(r.Floors - 1));
    std::iota(bottomUp.begin(), bottomUp.end(), 1);

    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        std::vector<int> route = bottomUp;
        rng.Shuffle(route);
        auto levels = DrawLevels(r, route, rng);

        // Keeps the last attempt's settings alive until Build has run with the new ones; the old
        // level is still on the stage up to then.
        previous = std::move(onStage);
        onStage = std::make_unique<Core::LevelSettings>();
        Core::LevelSettings& s = *onStage;
        s.Id = r.Index + 1;
        s.Name = r.Name;
        s.Type = Core::LevelType::Tower;
        s.Sequence = r.Sequence;
        s.ElevatorSide = r.Side;
        s.Prefab = MakeBoard(r, layout, levels, rng);
        LevelSummary::Of(s.Prefab).ApplyTo(s);
        s.MaxSteps = -1;
        s.Duration = -1;

        Core::Level& level = stage->Build(s);
        const TowerSolver solver(level);
        // With two floors the plain climb is the only route, so this test would turn down every
        // draw. A rejected board leaves the random stream advanced, and the next attempt therefore
        // draws something else.
        if (r.Floors > 2 && solver.Wins(bottomUp)) continue;  // no puzzle: the plain climb wins
        const TowerSolveResult solved = solver.Solve();
        // No enemy was drawn above the level the player has on meeting him, so the hidden route
        // should win. Ending here means that the levels, the places or the fight order no longer
        // fit together.
        if (!solved.Solved)
            throw std::logic_error(
                fmt::format("{}: the drawn route {} does not win; the generator and the "
                            "solver disagree",
                            r.Name, fmt::join(route, ",")));
        GeneratedLevel out;
        out.Settings = s;
        out.Solution = solved.Taps;
        out.Attempts = attempt;
        out.Nodes = solved.States;
        // Set before the replay and the writing, so that both work with the finished record.
        out.Settings.StepsToSolve = LevelSolver::CountMoves(out.Solution);
        const ReplayOutcome replay = SolutionReplay::Run(_content, out.Settings, out.Solution);
        if (replay.Result != "won")
            throw std::logic_error(
                fmt::format("{}: the solver's route {} did not win in the scenario runner "
                            "({}); the search and the game disagree",
                            r.Name, fmt::join(out.Solution, ","), replay.Result));
        out.ReplaySeconds = replay.Seconds;
        out.Text = LevelWriter::Write(out.Settings, out.Solution);
        // Validates the written text rather than the record in memory, so a mistake made in
        // writing it shows up too.
        const auto faults = LevelValidator(_content).CheckText(out.Text, r.Folder() + "/" + r.FileName());
        if (!faults.empty())
            throw std::logic_error(
                fmt::format("{}: the generated level fails validation: {}", r.Name, faults.front()));
        return out;
    }
    // Running out of draws is a matter of the recipe and has its own exception type; the logic
    // errors above mean that parts of the tool contradict each other.
    throw GenerationError(
        fmt::format("recipe {}: in {} draws every board let the plain climb win; give it more "
                    "floors or enemies",
                    r.Name, kAttempts));
}

}  // namespace Halvex::ContentTool
