#pragma once
// ArmedPlayer: the fighter in a tower cabin. Movement, falling and getting up are CabinPlayer's;
// this class adds what makes him a fighter: the number over his head (hidden while he is down),
// the weapon of his current look and the attack it plays. TowerElevator picks the fights. A
// component on the character's node, owned by it.

#include <string>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"
#include "game/core/special/CabinPlayer.h"

namespace Halvex::Core {

class ArmedLevelLabel;
class Weapon;

class ArmedPlayer : public CabinPlayer {
public:
    static inline const std::string WeaponIdAnimParameter = "WeaponId";
    static constexpr float kLabelPulse = 0.2f;  // each half of the label's grow-and-shrink
    static constexpr double kShotDelay = 0.2;   // from the attack's start to the shot

    void Start() override;
    void OnDisable() override;

    int Level() const { return _level; }
    // The label grows for kLabelPulse, takes the new number and shrinks back, so a change is seen.
    void SetLevel(int level);
    // The level the fighter starts with, before Start() shows it (no pulse on the first frame).
    void SetInitialLevel(int level) { _level = level; }

    void PlayRandomDance() override;
    void Attack(Character& target) override;
    void Die() override;
    void Revive() override;

    // A pulse of the model's scale over `duration`.
    void OnChangeLvlScale(float duration);
    // Changes to the next category's look (its own model and weapon).
    void LevelUp();

    Weapon* GetWeapon() const { return _weapon; }
    ArmedLevelLabel* LevelText() const { return _levelText; }

private:
    void Bind();
    void BindModel();

    int _level = 0;
    Engine::Node* _levelCanvas = nullptr;
    ArmedLevelLabel* _levelText = nullptr;
    Engine::TweenHandle _onChangeLvlScaleTween;
    glm::vec3 _defaultViewScale{1};
    Weapon* _weapon = nullptr;
    Engine::TweenHandle _labelTween;
};

}  // namespace Halvex::Core
