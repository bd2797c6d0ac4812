#pragma once
// CabinPlayerLevel: the rules the levels with one rider in the cabin (tower and chest levels)
// share: won when the rider's visit of a floor leaves every floor completed (he dances), lost when
// he dies, revived through the cabin at its last completed floor. There is no move budget. A
// component on the level's root node, owned by it.

#include <string_view>

#include "engine/core/Event.h"
#include "game/core/board/Level.h"

namespace Halvex::Core {

class CabinPlayerElevator;

class CabinPlayerLevel : public Level {
public:
    void OnDisable() override;

    void Revive() override;

protected:
    // `aliveOnRevive` is logged when a revive finds the rider alive.
    explicit CabinPlayerLevel(std::string_view aliveOnRevive) : _aliveOnRevive(aliveOnRevive) {}

    // The first elevator as a `TCabin`, heard from until the level is disabled; none when it is
    // not one.
    template <class TCabin>
    TCabin* WatchCabin() {
        auto* cabin = Elevators.empty() ? nullptr : dynamic_cast<TCabin*>(Elevators[0]);
        _cabin = cabin;
        if (!cabin) return nullptr;
        _fightCompletedSubscription =
            cabin->OnFightCompleted.Connect([this](TCabin*) { OnFightCompleted(); });
        _playerDieSubscription = cabin->OnPlayerDie.Connect([this](TCabin*) { OnPlayerDie(); });
        return cabin;
    }

private:
    void OnFightCompleted();
    void OnPlayerDie();

    std::string_view _aliveOnRevive;
    CabinPlayerElevator* _cabin = nullptr;
    Engine::Subscription _fightCompletedSubscription;
    Engine::Subscription _playerDieSubscription;
};

}  // namespace Halvex::Core
