/*
 * Turns the cabin's events into the level's outcome: a won visit triggers a check of every floor,
 * a death marks the level failed, and Revive clears that mark before handing over to the cabin.
 */
#include "game/core/special/CabinPlayerLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/board/Floor.h"
#include "game/core/special/CabinPlayer.h"
#include "game/core/special/CabinPlayerElevator.h"

namespace Halvex::Core {

void CabinPlayerLevel::OnDisable() {
    _fightCompletedSubscription.Reset();
    _playerDieSubscription.Reset();
}

void CabinPlayerLevel::OnFightCompleted() {
    // With two of three floors completed the level goes on; an empty list counts as completed.
    isCompleted = std::all_of(Floors.begin(), Floors.end(), [](const Floor* f) { return f->IsCompleted(); });
    if (!isCompleted) return;
    if (_cabin && _cabin->Rider()) _cabin->Rider()->PlayRandomDance();
    OnLevelCompleted.Raise(this);
}

void CabinPlayerLevel::OnPlayerDie() {
    isFailed = true;
    InvokeOnLevelFailedEvent();
}

void CabinPlayerLevel::Revive() {
    if (!isFailed) {
        Engine::Log::Warning(_aliveOnRevive);
        return;
    }
    isFailed = false;
    if (_cabin) _cabin->Revive();
}

}  // namespace Halvex::Core
