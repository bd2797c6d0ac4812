/*
 * Links the level to its tower cabin on enabling, then turns one player level into a chain of
 * enemy levels, each built on the wins before it.
 */
#include "game/core/special/TowerLevel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/TowerElevator.h"

namespace Halvex::Core {

void TowerLevel::OnEnable() {
    _towerElevator = WatchCabin<TowerElevator>();
}

void TowerLevel::SetUpCharacterLevels(int playerLevel) {
    ArmedPlayer* player = nullptr;
    for (Character* c : AllCharacters)
        if (auto* p = dynamic_cast<ArmedPlayer*>(c)) player = p;
    if (player) player->SetLevel(playerLevel);
    SetupEnemiesLevel(playerLevel);
}

void TowerLevel::SetupEnemiesLevel(int playerLevel) {
    std::vector<ArmedEnemy*> enemies;
    for (Character* c : AllCharacters)
        if (auto* e = dynamic_cast<ArmedEnemy*>(c)) enemies.push_back(e);
    // Ranks by the levels held before this call, so it must precede the loop that overwrites them;
    // ties keep AllCharacters order.
    std::stable_sort(enemies.begin(), enemies.end(),
                     [](const ArmedEnemy* a, const ArmedEnemy* b) { return a->Level() < b->Level(); });
    auto& random = GetWorld().GetRandom();
    int p = playerLevel;
    int r = random.Range(1, 3);
    int e = p - r;
    if (p < 3 && e <= 0) e = 1;
    for (size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->SetLevel(e);
        int d = i == 0 ? 1 : random.Range(0, 2);
        // The deductions add up in p, which thus stays below the player's real level: from 5 with
        // r = 2, enemies get 3, 7, then 13 or 14, while he reaches 8, then 15.
        p = p + e - d;
        e = p;
    }
}

}  // namespace Halvex::Core
