#include "game/core/special/TowerElevator.h"

#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/Weapon.h"

namespace Halvex::Core {

bool TowerElevator::IsPending(const Character& occupant) const {
    auto* enemy = dynamic_cast<const ArmedEnemy*>(&occupant);
    return enemy && !enemy->IsDie();
}

// Fights the occupants of `places` in order. The side with the higher level wins; equal levels go
// to the player. The deciding weapon (the winner's) sets how the fight looks: a ranged one turns
// the player towards the enemy, a melee one makes him run up to it and walk back afterwards.
// A win adds the enemy's level to the player's and may complete the floor; a loss ends the fight
// with the cabin locked until a revive. OnFightCompleted is raised once the floor's fights are won.
Engine::Routine TowerElevator::Visit(std::vector<CharacterPlace*> places) {
    _isLock = true;
    _isVisiting = true;
    for (CharacterPlace* place : places) {
        Floor& floor = *floors[static_cast<size_t>(currentFloorIndex)];
        auto* enemy = dynamic_cast<ArmedEnemy*>(place->Character);
        ArmedPlayer* player = Player();
        // Beaten enemies stay where they fell; a visit after a revive fights only those still
        // standing, so no level is gained twice. (The template check keeps anyone else off.)
        if (!enemy || enemy->IsDie() || !player) continue;
        const bool loses = !PlayerWins(player->Level(), enemy->Level());
        Weapon* deciding = loses ? enemy->GetWeapon() : player->GetWeapon();
        const bool melee = !deciding || deciding->Type() == WeaponType::Melee;

        Engine::TweenHandle approach = melee ? player->AssaultTo(*place) : player->RotateTo(*place);
        co_await Engine::WaitSeconds(approach.Duration());

        if (loses) {
            enemy->Attack(*player);
            co_await Engine::WaitSeconds(kEnemyStrikeToDeath);
            player->Die();
            _isVisiting = false;
            OnPlayerDie.Raise(this);
            co_return;
        }
        player->Attack(*enemy);
        co_await Engine::WaitSeconds(kPlayerStrikeToKill);
        enemy->Die();
        player->SetLevel(player->Level() + enemy->Level());
        CheckFloorCompletion(floor);
        co_await Engine::WaitSeconds(kAfterKill);
        if (melee && !_elevatorPlaces.empty())
            co_await Engine::WaitSeconds(player->MoveToPlace(_elevatorPlaces[0]));
    }
    _isLock = false;
    _isVisiting = false;
    OnFightCompleted.Raise(this);
    PlaySuccessHaptic();
}

}  // namespace Halvex::Core
