#pragma once
// ChestLevel: the rules of a chest level: won when every chest is open, lost when the bearer
// tries a wrong chest, revived at the floor of his last opened chest. The money he collected is
// what the level end pays out. There is no move budget. A component on the level's root node,
// owned by it.

#include "engine/core/Event.h"
#include "game/core/board/Level.h"

namespace Halvex::Core {

class ChestElevator;

class ChestLevel : public Level {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Revive() override;

    ChestElevator* GetChestElevator() const { return _chestElevator; }

private:
    void OnFightCompleted();
    void OnPlayerDie();

    ChestElevator* _chestElevator = nullptr;
    [[maybe_unused]] bool _isSpawningGang = false;
    Engine::Subscription _fightCompletedSubscription;
    Engine::Subscription _playerDieSubscription;
};

}  // namespace Halvex::Core
