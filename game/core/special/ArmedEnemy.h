#pragma once
// ArmedEnemy: a fighter standing on a tower floor. TowerElevator picks the fights; this class only
// plays them: it keeps the number over the head, faces its target, swings or fires its weapon and,
// when beaten, falls and lies where it was. A component on the character's node, owned by it.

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
    // Updates the number over the head, without the player's pulse.
    void SetLevel(int level);
    bool IsDie() const { return _isDie; }

    void PlayRandomDance() override;
    // Faces the target and triggers the attack animation; a gun fires kShotDelay later. The model
    // faces forward again after kTurnBackDelay.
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
