#pragma once
// TowerElevator: the cabin of tower levels. It carries the player's fighter; where it stops at a
// floor that still has enemies, he fights them one by one, nearest first: the stronger side wins
// (equal levels go to the player), a won fight adds the enemy's level to his, a lost fight kills
// him. There is no exchange and no move budget. A component on the elevator's node, owned by it.

#include <vector>

#include "engine/core/Event.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/CabinPlayerElevator.h"

namespace Halvex::Core {

class TowerElevator : public CabinPlayerElevator {
public:
    using FightEvent = Engine::Event<TowerElevator*>;

    static constexpr double kEnemyStrikeToDeath = 0.5;  // the enemy's blow lands, then the player falls
    static constexpr double kPlayerStrikeToKill = 0.85;
    static constexpr double kAfterKill = 0.5;

    TowerElevator() : CabinPlayerElevator("TowerElevator", "a tower level needs its armed player") {}

    // The fight rule: the player wins unless the enemy's level is higher.
    static bool PlayerWins(int playerLevel, int enemyLevel) { return playerLevel >= enemyLevel; }
    // The floor's occupied places in the order they are fought (the cabin's visit order).
    static std::vector<CharacterPlace*> FightOrder(const Floor& floor, const glm::vec3& cabinPosition) {
        return VisitOrder(floor, cabinPosition);
    }

    ArmedPlayer* Player() const { return static_cast<ArmedPlayer*>(_player); }
    bool IsFighting() const { return IsVisiting(); }

    FightEvent OnPlayerDie;
    FightEvent OnFightCompleted;

private:
    CabinPlayer* AsPlayer(Character* character) const override {
        return dynamic_cast<ArmedPlayer*>(character);
    }
    // A floor's enemy is fought until it dies.
    bool IsPending(const Character& occupant) const override;
    Engine::Routine Visit(std::vector<CharacterPlace*> places) override;
};

}  // namespace Halvex::Core
