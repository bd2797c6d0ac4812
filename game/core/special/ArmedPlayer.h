#pragma once
// ArmedPlayer: the player's fighter in a tower level: his level (shown over his head), his weapon,
// his walk into the cabin, his run up to an enemy or his turn towards one, his attack, death and
// revive. Who wins a fight is the tower elevator's rule. A component on the character's node,
// owned by it.

#include <string>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"
#include "game/core/board/Character.h"
#include "game/core/board/IDancingCharacter.h"
#include "game/core/special/IFight.h"

namespace Halvex::Core {

class ArmedLevelLabel;
class CharacterCategoryTemplate;
class IEffectPool;
class Weapon;
struct CharacterPlace;

class ArmedPlayer : public Character, public IDancingCharacter, public IFight {
public:
    static inline const std::string AttackAnimParameter = "Attack";
    static inline const std::string DeathAnimParameter = "Death";
    static inline const std::string WeaponIdAnimParameter = "WeaponId";
    // An assault stops this far short of the enemy, on the side it came from.
    static constexpr float kAssaultGap = 0.8f;
    static constexpr float kTurnDuration = 0.5f;
    static constexpr float kLabelPulse = 0.2f;  // each half of the label's grow-and-shrink
    static constexpr double kShotDelay = 0.2;   // from the attack's start to the shot

    void Inject(Engine::Container& c) override;
    void Start() override;
    void OnDisable() override;

    int Level() const { return _level; }
    // The new level is shown at the middle of a 0.4 s pulse of the label.
    void SetLevel(int level);
    // Content set-up: the authored level, shown from the first frame.
    void SetInitialLevel(int level) { _level = level; }

    // Walks to the place's local position (re-parented by the place beforehand); the walk's length.
    float MoveToPlace(const CharacterPlace& place);
    // Runs up to just beside the place's occupant; the run's tween.
    Engine::TweenHandle AssaultTo(const CharacterPlace& place);
    // Turns towards the place's occupant; the turn's tween.
    Engine::TweenHandle RotateTo(const CharacterPlace& place);

    void PlayRandomDance() override;
    void Attack(Character& target) override;
    void Die() override;
    void Revive();
    bool IsDead() const { return _isDead; }

    // A pulse of the model's scale over `duration`.
    void OnChangeLvlScale(float duration);
    // Changes to the next category's look (its own model and weapon).
    void LevelUp();

    Weapon* GetWeapon() const { return _weapon; }
    ArmedLevelLabel* LevelText() const { return _levelText; }

private:
    void Bind();
    void BindModel();
    Engine::Node* Model() const;
    glm::vec3 AssaultPoint(const CharacterPlace& place) const;
    glm::quat FacingTowards(const glm::vec3& worldTarget) const;
    void SetWalking(bool walking);
    float WalkSpeed() const;

    int _level = 0;
    Engine::Node* _levelCanvas = nullptr;
    ArmedLevelLabel* _levelText = nullptr;
    Engine::TweenHandle _onChangeLvlScaleTween;
    glm::vec3 _defaultViewScale{1};
    Weapon* _weapon = nullptr;
    CharacterCategoryTemplate* _characterCategoryTemplate = nullptr;
    IEffectPool* _effects = nullptr;
    Engine::TweenHandle _labelTween;
    bool _isDead = false;
};

}  // namespace Halvex::Core
