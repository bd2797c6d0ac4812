#pragma once
// TowerLevel: the rules of a tower level: won when the fights have cleared every floor, lost when
// the player's fighter dies, revived at the floor of his last kill. There is no move budget. A
// component on the level's root node, owned by it.

#include "engine/core/Event.h"
#include "game/core/board/Level.h"

namespace Halvex::Core {

class TowerElevator;

class TowerLevel : public Level {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Revive() override;

    // The player's level, then the enemies' levels from it (SetupEnemiesLevel).
    void SetUpCharacterLevels(int playerLevel);
    // Every enemy, weakest first, gets a level just below what the player will have after beating
    // the ones before it: the first P - r (r random, 1 or 2; at least 1 while P is below 3), each
    // next one the player's level after the previous win, less 0 or 1.
    void SetupEnemiesLevel(int playerLevel);

    TowerElevator* GetTowerElevator() const { return _towerElevator; }

private:
    void OnFightCompleted();
    void OnPlayerDie();

    TowerElevator* _towerElevator = nullptr;
    Engine::Subscription _fightCompletedSubscription;
    Engine::Subscription _playerDieSubscription;
};

}  // namespace Halvex::Core
