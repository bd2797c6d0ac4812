#pragma once
// ChestElevator: the cabin of chest levels. It carries the key bearer; where it stops at a floor
// that still has closed chests, he runs to them one by one, nearest first: a chest of his key's
// category opens, pays its reward and may hand him another key; a chest of any other category
// kills him. There is no exchange and no move budget. A component on the elevator's node, owned by
// it.

#include <vector>

#include "engine/core/Event.h"
#include "game/core/special/CabinPlayerElevator.h"
#include "game/core/special/ChestPlayer.h"

namespace Halvex::Core {

class IEffectPool;

class ChestElevator : public CabinPlayerElevator {
public:
    using ChestEvent = Engine::Event<ChestElevator*>;

    static constexpr double kAfterOpen = 1.0;    // the lid rises and the reward shows
    static constexpr double kAfterNewKey = 1.0;  // the level-up effect plays

    ChestElevator() : CabinPlayerElevator("ChestElevator", "a chest level needs its key bearer") {}

    void Inject(Engine::Container& c) override;

    ChestPlayer* Player() const { return static_cast<ChestPlayer*>(_player); }
    bool IsOpening() const { return IsVisiting(); }

    ChestEvent OnPlayerDie;
    ChestEvent OnFightCompleted;

private:
    CabinPlayer* AsPlayer(Character* character) const override {
        return dynamic_cast<ChestPlayer*>(character);
    }
    // A floor's chest waits for the bearer until it is open.
    bool IsPending(const Character& occupant) const override;
    Engine::Routine Visit(std::vector<CharacterPlace*> places) override;

    IEffectPool* _effects = nullptr;
};

}  // namespace Halvex::Core
