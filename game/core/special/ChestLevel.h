#pragma once
// ChestLevel: the rules of a chest level: won when every chest is open, lost when the bearer
// tries a wrong chest, revived at the floor of his last opened chest (the cabin player level's
// rules). The money he collected is what the level end pays out. A component on the level's root
// node, owned by it.

#include "game/core/special/CabinPlayerLevel.h"

namespace Halvex::Core {

class ChestElevator;

class ChestLevel : public CabinPlayerLevel {
public:
    ChestLevel()
        : CabinPlayerLevel("ChestLevel::Revive: the key bearer is alive; there is nothing to revive") {}

    void OnEnable() override;

    ChestElevator* GetChestElevator() const { return _chestElevator; }

private:
    ChestElevator* _chestElevator = nullptr;
};

}  // namespace Halvex::Core
