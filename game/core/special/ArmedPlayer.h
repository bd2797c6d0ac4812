#pragma once
// ArmedPlayer: the fighter the player carries up a tower: the number on his label, his weapon and
// his strike or shot. Walking, running at a foe, turning, falling and getting up come from
// CabinPlayer; here the label hides while he is down. TowerElevator decides the fights. A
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
    // The new level is shown at the middle of a 0.4 s pulse of the label.
    void SetLevel(int level);
    // Content set-up: the authored level, shown from the first frame.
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
