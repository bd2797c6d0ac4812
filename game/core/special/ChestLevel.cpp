/*
 * Turns the chest elevator's two events into the level's result: a finished visit may complete the
 * level, a death fails it. The subscriptions last from OnEnable to OnDisable, as their handlers
 * capture this level.
 */
#include "game/core/special/ChestLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/board/Floor.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/ChestPlayer.h"

namespace Halvex::Core {

void ChestLevel::OnEnable() {
    // Only the first elevator is considered; if it is of another type, nothing is subscribed.
    _chestElevator = Elevators.empty() ? nullptr : dynamic_cast<ChestElevator*>(Elevators[0]);
    if (!_chestElevator) return;
    _fightCompletedSubscription =
        _chestElevator->OnFightCompleted.Connect([this](ChestElevator*) { OnFightCompleted(); });
    _playerDieSubscription = _chestElevator->OnPlayerDie.Connect([this](ChestElevator*) { OnPlayerDie(); });
}

void ChestLevel::OnDisable() {
    _fightCompletedSubscription.Reset();
    _playerDieSubscription.Reset();
}

void ChestLevel::OnFightCompleted() {
    // One unfinished floor keeps the level running, and the next finished visit tests all floors
    // again.
    isCompleted = std::all_of(Floors.begin(), Floors.end(), [](const Floor* f) { return f->IsCompleted(); });
    if (!isCompleted) return;
    if (_chestElevator && _chestElevator->Player()) _chestElevator->Player()->PlayRandomDance();
    OnLevelCompleted.Raise(this);
}

void ChestLevel::OnPlayerDie() {
    // Set before the event, so that listeners already find the level failed and Revive accepts the
    // call.
    isFailed = true;
    InvokeOnLevelFailedEvent();
}

void ChestLevel::Revive() {
    if (!isFailed) {
        Engine::Log::Warning("ChestLevel::Revive: the key bearer is alive; there is nothing to revive");
        return;
    }
    isFailed = false;
    if (_chestElevator) _chestElevator->Revive();
}

}  // namespace Halvex::Core
