#pragma once
// ChestPlayer: the key bearer of a chest level: the key he carries (his category, shown as a key
// model of that category) and the money he has collected from opened chests this attempt; his
// walk, his run up to a chest, his death at a wrong chest and his revive are the cabin player's.
// Which chest opens is the chest elevator's rule. A component on the character's node, owned by it.

#include <cstdint>

#include "game/core/special/CabinPlayer.h"
#include "game/core/special/IMoneyCollector.h"

namespace Halvex::Core {

class Chest;
class ChestKey;

class ChestPlayer : public CabinPlayer, public IMoneyCollector {
public:
    void Start() override;

    // Takes the key of `category`; the look and the carried key follow it.
    void SetCategory(Category category) override;

    int32_t CollectedMoney() const override { return _collectedMoney; }
    // Adds the chest's reward value (whatever its kind) and opens it.
    void OpenChest(Chest& chest);

    void PlayRandomDance() override;
    void Attack(Character& target) override;
    void Die() override;

    ChestKey* Key() const { return _key; }

private:
    void Bind();

    int32_t _collectedMoney = 0;
    ChestKey* _key = nullptr;
};

}  // namespace Halvex::Core
