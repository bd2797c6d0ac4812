#include "game/core/special/ChestElevator.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/board/Floor.h"
#include "game/core/special/Chest.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/IEffectPool.h"

namespace Halvex::Core {

void ChestElevator::Inject(Engine::Container& c) {
    CabinPlayerElevator::Inject(c);
    _effects = c.TryResolve<IEffectPool>();
}

bool ChestElevator::IsPending(const Character& occupant) const {
    auto* chest = dynamic_cast<const Chest*>(&occupant);
    return chest && !chest->IsOpen();
}

// Visits the chests of `places` in order. A chest of the key's category opens and pays; its next
// key, if any, replaces the bearer's; a chest of another category kills him and ends the visit
// with the cabin locked until a revive. OnFightCompleted is raised once every chest was opened.
Engine::Routine ChestElevator::Visit(std::vector<CharacterPlace*> places) {
    _isLock = true;
    _isVisiting = true;
    for (CharacterPlace* place : places) {
        Floor& floor = *floors[static_cast<size_t>(currentFloorIndex)];
        auto* chest = dynamic_cast<Chest*>(place->Character);
        ChestPlayer* player = Player();
        // Chests opened before a revive stay open where they are; a later visit passes them by, so
        // no reward is paid twice and the key they handed over is not asked for again.
        if (!chest || chest->IsOpen() || !player) continue;
        co_await Engine::WaitSeconds(player->AssaultTo(*place).Duration());

        if (player->GetCategory() != chest->GetCategory()) {
            player->Die();
            _isVisiting = false;
            OnPlayerDie.Raise(this);
            co_return;
        }
        player->OpenChest(*chest);
        co_await Engine::WaitSeconds(kAfterOpen);

        if (chest->NextCategory() != Category::Unknown) player->SetCategory(chest->NextCategory());
        CheckFloorCompletion(floor);
        if (_effects && gameSettings)
            if (Engine::Node* fx = _effects->Get(gameSettings->LevelUpFX, player->GetNode().Position(),
                                                 glm::quat(1, 0, 0, 0), nullptr)) {
                Engine::PlayParticles(*fx);
                _effects->ReleaseAfter(*fx, 3.0);
            }
        co_await Engine::WaitSeconds(kAfterNewKey);
        if (!_elevatorPlaces.empty()) co_await Engine::WaitSeconds(player->MoveToPlace(_elevatorPlaces[0]));
    }
    _isLock = false;
    _isVisiting = false;
    OnFightCompleted.Raise(this);
    PlaySuccessHaptic();
}

}  // namespace Halvex::Core
