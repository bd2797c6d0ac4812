#pragma once
// TowerLevel: the rules of a tower level: won when the fights have cleared every floor, lost when
// the player's fighter dies, revived at the floor of his last kill (the cabin player level's
// rules), and the enemies' levels set from the player's. A component on the level's root node,
// owned by it.

#include "game/core/special/CabinPlayerLevel.h"

namespace Halvex::Core {

class TowerElevator;

class TowerLevel : public CabinPlayerLevel {
public:
    TowerLevel()
        : CabinPlayerLevel("TowerLevel::Revive: the player's fighter is alive; there is nothing to revive") {}

    void OnEnable() override;

    // The player's level, then the enemies' levels from it (SetupEnemiesLevel).
    void SetUpCharacterLevels(int playerLevel);
    // Every enemy, weakest first, gets a level just below what the player will have after beating
    // the ones before it: the first P - r (r random, 1 or 2; at least 1 while P is below 3), each
    // next one the player's level after the previous win, less 0 or 1.
    void SetupEnemiesLevel(int playerLevel);

    TowerElevator* GetTowerElevator() const { return _towerElevator; }

private:
    TowerElevator* _towerElevator = nullptr;
};

}  // namespace Halvex::Core
