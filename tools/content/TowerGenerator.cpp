#include "tools/content/TowerGenerator.h"

#include <algorithm>

#include "tools/content/RouteLevelGenerator.h"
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

// The board of one draw: the player with the recipe's level and a weapon that changes every ten
// levels; each other floor's enemies, in fight order, with their drawn levels and random weapons.
LevelTemplate MakeBoard(const LevelRecipe& r, const LevelLayout& layout,
                        const std::vector<std::vector<int>>& levels, detail::Rng& rng) {
    LevelTemplate::CharacterEntry player;
    player.Kind = CharacterKind::ArmedPlayer;
    player.Category = Category::Group1;
    player.Level = r.PlayerLevel;
    player.Weapon = kWeapons[static_cast<size_t>(r.Index / 10) % kWeapons.size()];
    std::vector<std::vector<LevelTemplate::CharacterEntry>> enemies(levels.size());
    for (size_t f = 1; f < levels.size(); ++f)
        for (int level : levels[f]) {
            LevelTemplate::CharacterEntry enemy;
            enemy.Kind = CharacterKind::ArmedEnemy;
            enemy.Category = RouteLevelGenerator::Group(static_cast<int>(f));
            enemy.Level = level;
            enemy.Weapon = rng.Pick(kWeapons);
            enemies[f].push_back(enemy);
        }
    return RouteLevelGenerator::MakeBoard(r, layout, player, enemies, Core::ElevatorKind::Tower);
}

}  // namespace

GeneratedLevel TowerGenerator::Generate(const LevelRecipe& r, uint64_t seed) const {
    return RouteLevelGenerator(_content, Core::LevelType::Tower, "enemies")
        .Generate(
            r, seed,
            [&r](const LevelLayout& layout, const std::vector<int>& route, detail::Rng& rng) {
                auto levels = DrawLevels(r, route, rng);
                return MakeBoard(r, layout, levels, rng);
            },
            &RouteLevelGenerator::ProveWith<TowerSolver>);
}

}  // namespace Halvex::ContentTool
