/*
 * Adds a level label, a weapon and an attack to the cabin player. Bind looks up the parts that
 * outlast a change of look, while BindModel reads the weapon and scale again from the current one.
 * Start runs both before it shows the level, and LevelUp repeats them around the change of look.
 */
#include "game/core/special/ArmedPlayer.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"
#include "game/core/special/ArmedLevelLabel.h"
#include "game/core/special/Weapon.h"
#include "game/flow/content/CharacterCategoryTemplate.h"

namespace Halvex::Core {

void ArmedPlayer::Bind() {
    if (!_levelText) _levelText = GetNode().GetComponentInChildren<ArmedLevelLabel>(true);
    if (_levelText) _levelCanvas = &_levelText->GetNode();
    if (!_characterCategoryTemplate)
        _characterCategoryTemplate = GetNode().GetComponent<CharacterCategoryTemplate>();
}

// The weapon, the animation parameter it asks for and the model's scale, taken from the current look.
void ArmedPlayer::BindModel() {
    _weapon = GetNode().GetComponentInChildren<Weapon>(true);
    if (animator && _weapon) animator->SetInteger(WeaponIdAnimParameter, _weapon->AnimationId());
    if (Engine::Node* model = Model()) _defaultViewScale = model->LocalScale();
}

void ArmedPlayer::Start() {
    Bind();
    BindModel();
    SetLevel(_level);
}

void ArmedPlayer::OnDisable() {
    _onChangeLvlScaleTween.Kill(false);
}

void ArmedPlayer::SetLevel(int level) {
    _level = level;
    Bind();
    if (!_levelCanvas || !_levelText) return;
    // An earlier pulse still running would otherwise write its outdated number when it completes.
    _labelTween.Kill(false);
    Engine::Node* canvas = _levelCanvas;
    ArmedLevelLabel* text = _levelText;
    auto& tweens = GetWorld().Tweens();
    _labelTween = tweens.LocalScale(*canvas, glm::vec3(1.2f), kLabelPulse);
    _labelTween.OnComplete([this, canvas, text, level] {
        // _level changes at once, but the text follows only when the label has reached 1.2 times
        // its size.
        text->SetText(std::to_string(level));
        _labelTween = GetWorld().Tweens().LocalScale(*canvas, glm::vec3(1.0f), kLabelPulse);
    });
}

void ArmedPlayer::PlayRandomDance() {
    StartRandomDance();
}

void ArmedPlayer::Attack(Character& target) {
    if (animator) animator->SetTrigger(AttackAnimParameter);
    if (!_weapon || _weapon->Type() != WeaponType::Bullet) return;
    Engine::Ref<Character> who(&target);
    GetWorld().Timers().Register(kShotDelay,
                                 [this, who] {
                                     // Both pointers are tested again because the target or the
                                     // weapon may have changed during the delay. The position is
                                     // read now too, so the shot goes to where the target stands
                                     // at this moment.
                                     if (who && _weapon) _weapon->Fire(who->GetNode().Position());
                                 },
                                 {false, Engine::TimeKind::Game, this, nullptr});
}

void ArmedPlayer::Die() {
    Fall();
    if (_levelCanvas) _levelCanvas->SetActive(false);
}

void ArmedPlayer::Revive() {
    CabinPlayer::Revive();
    // CabinPlayer::Revive resets the animator, which forgets which weapon pose to hold.
    if (animator && _weapon) animator->SetInteger(WeaponIdAnimParameter, _weapon->AnimationId());
    if (_levelCanvas) _levelCanvas->SetActive(true);
}

void ArmedPlayer::OnChangeLvlScale(float duration) {
    Engine::Node* model = Model();
    if (!model) return;
    // Starting from the stored scale keeps overlapping pulses from adding up; the peak stays at
    // 1.1 times the default.
    model->SetLocalScale(_defaultViewScale);
    _onChangeLvlScaleTween.Kill(false);
    _onChangeLvlScaleTween = GetWorld().Tweens().LocalScale(*model, _defaultViewScale * 1.1f, duration);
    _onChangeLvlScaleTween.OnComplete([this, model] { model->SetLocalScale(_defaultViewScale); });
}

void ArmedPlayer::LevelUp() {
    int value = CategoryValue(GetCategory());
    // Group12 is left out of the range, so Group11 becomes Group12, while Group12 and anything
    // that is not a group go to Group1.
    bool group = value >= CategoryValue(Category::Group1) && value < CategoryValue(Category::Group12);
    SetCategory(group ? static_cast<Category>(value + 1) : Category::Group1);
    Bind();
    if (_characterCategoryTemplate) _characterCategoryTemplate->UpdateTemplate();
    // This must come after the template update, so that the weapon, its animation id and the
    // default scale are those of the new look.
    BindModel();
}

}  // namespace Halvex::Core
