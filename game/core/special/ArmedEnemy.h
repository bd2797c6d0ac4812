#pragma once
// ArmedEnemy: a tower floor's fighter: the number on its label, the weapon it holds, how it strikes
// or shoots and how it falls. Once down it stays down where it stood (nothing revives it). A
// component on the character's node, owned by it.

#include <string>

#include "game/core/board/Character.h"
#include "game/core/board/IDancingCharacter.h"

namespace Halvex::Core {

class ArmedLevelLabel;
class IEffectPool;
class Weapon;

class ArmedEnemy : public Character, public IDancingCharacter {
public:
    static constexpr float kTurnDuration = 0.1f;
    static constexpr double kShotDelay = 0.2;
    static constexpr double kTurnBackDelay = 3.0;

    void Inject(Engine::Container& c) override;
    void Start() override;

    int Level() const { return _level; }
    // The label shows the new level at once.
    void SetLevel(int level);
    bool IsDie() const { return _isDie; }

    void PlayRandomDance() override;
    // Turns to the target, strikes or shoots, and turns back 3 s later.
    void Attack(Character& target);
    void Die();

    Weapon* GetWeapon() const { return _weapon; }
    ArmedLevelLabel* LevelText() const { return _levelText; }

private:
    void Bind();
    Engine::Node* Model() const;

    int _level = 0;
    Engine::Node* _levelCanvas = nullptr;
    ArmedLevelLabel* _levelText = nullptr;
    Weapon* _weapon = nullptr;
    bool _isDie = false;
    IEffectPool* _effects = nullptr;
};

}  // namespace Halvex::Core
