/*
 * Drives the player's fighter: walks and assaults, attacks, death and revival, the level label and
 * the change of look. Walks and assaults share moveTweener, so starting one ends the other, and
 * both take their duration from WalkSpeed. Bind finds the parts that outlast a change of look,
 * while BindModel reads those that belong to the current look and has to run again after each
 * change. The level number and the look are separate: SetLevel changes one, LevelUp the other.
 */
#include "game/core/special/ArmedPlayer.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/CharacterPlace.h"
#include "game/core/special/ArmedLevelLabel.h"
#include "game/core/special/Facing.h"
#include "game/core/special/Weapon.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/IEffectPool.h"

namespace Halvex::Core {

namespace {
const glm::quat kIdentity(1, 0, 0, 0);
}

void ArmedPlayer::Inject(Engine::Container& c) {
    Character::Inject(c);
    _effects = c.TryResolve<IEffectPool>();
}

void ArmedPlayer::Bind() {
    if (!_levelText) _levelText = GetNode().GetComponentInChildren<ArmedLevelLabel>(true);
    if (_levelText) _levelCanvas = &_levelText->GetNode();
    if (!_characterCategoryTemplate)
        _characterCategoryTemplate = GetNode().GetComponent<CharacterCategoryTemplate>();
}

// The weapon, the animation parameter it asks for and the model's scale, taken from the current look.
void ArmedPlayer::BindModel() {
    // Looked up afresh even when already set, unlike in Bind, because a change of look brings
    // another weapon.
    _weapon = GetNode().GetComponentInChildren<Weapon>(true);
    if (animator && _weapon) animator->SetInteger(WeaponIdAnimParameter, _weapon->AnimationId());
    // Scale pulses start from this value and return to it.
    if (Engine::Node* model = Model()) _defaultViewScale = model->LocalScale();
}

void ArmedPlayer::Start() {
    Bind();
    BindModel();
    SetLevel(_level);
}

void ArmedPlayer::OnDisable() {
    // The pulse's completion writes to the model through a raw pointer, so the pulse must not
    // outlive the enabled component.
    _onChangeLvlScaleTween.Kill(false);
}

Engine::Node* ArmedPlayer::Model() const {
    return animator ? &animator->GetNode() : nullptr;
}

float ArmedPlayer::WalkSpeed() const {
    // The fallback of 5 also covers a speed of zero or less, which keeps the duration divisions
    // below valid.
    return gameSettings && gameSettings->StickmanSpeed > 0 ? gameSettings->StickmanSpeed : 5.0f;
}

void ArmedPlayer::SetWalking(bool walking) {
    if (!animator) return;
    animator->SetBool(WalkingAnimParameter, walking);
    animator->SetBool(WaitAnimParameter, !walking);
}

void ArmedPlayer::SetLevel(int level) {
    _level = level;
    Bind();
    if (!_levelCanvas || !_levelText) return;
    // Level() returns the new number at once, but the label shows it only after the growing half.
    // Both halves are kept in _labelTween, so another call can stop whichever is running before it
    // starts its own.
    _labelTween.Kill(false);
    Engine::Node* canvas = _levelCanvas;
    ArmedLevelLabel* text = _levelText;
    auto& tweens = GetWorld().Tweens();
    _labelTween = tweens.LocalScale(*canvas, glm::vec3(1.2f), kLabelPulse);
    _labelTween.OnComplete([this, canvas, text, level] {
        text->SetText(std::to_string(level));
        _labelTween = GetWorld().Tweens().LocalScale(*canvas, glm::vec3(1.0f), kLabelPulse);
    });
}

float ArmedPlayer::MoveToPlace(const CharacterPlace& place) {
    auto& tweens = GetWorld().Tweens();
    _isMoving = true;
    moveTweener.Kill(false);
    glm::vec3 delta = place.LocalPosition - GetNode().LocalPosition();
    // A fighter already at the place has no direction to face, so the turn is skipped and the walk
    // takes 0 s.
    if (Engine::Node* model = Model(); model && glm::length(delta) > 1e-6f)
        tweens.LocalRotate(*model, Facing(delta), kTurnDuration);
    SetWalking(true);
    float duration = glm::length(delta) / WalkSpeed();
    moveTweener = tweens.LocalMove(GetNode(), place.LocalPosition, duration);
    moveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] {
        if (Engine::Node* model = Model()) GetWorld().Tweens().LocalRotate(*model, kIdentity, kTurnDuration);
        SetWalking(false);
        _isMoving = false;
    });
    // In seconds, the same value the tween got: 10 units at speed 5 return 2. The turn back at the
    // end comes on top of it.
    return duration;
}

// Just beside the enemy on the side the fighter comes from (the cabin's side of the floor).
glm::vec3 ArmedPlayer::AssaultPoint(const CharacterPlace& place) const {
    glm::vec3 target = place.Position();
    // For an enemy at x 3, a fighter at x -1 stops at 2.2 and one at x 5 stops at 3.8. Equal x
    // counts as coming from the left.
    float side = GetNode().Position().x <= target.x ? -1.0f : 1.0f;
    return target + glm::vec3(side * kAssaultGap, 0, 0);
}

glm::quat ArmedPlayer::FacingTowards(const glm::vec3& worldTarget) const {
    return Facing(worldTarget - GetNode().Position());
}

Engine::TweenHandle ArmedPlayer::AssaultTo(const CharacterPlace& place) {
    auto& tweens = GetWorld().Tweens();
    _isMoving = true;
    glm::vec3 target = AssaultPoint(place);
    moveTweener.Kill(false);
    if (Engine::Node* model = Model()) tweens.LocalRotate(*model, FacingTowards(target), kTurnDuration);
    SetWalking(true);
    float duration = glm::distance(GetNode().Position(), target) / WalkSpeed();
    // A world-space move, because AssaultPoint is in world space; MoveToPlace tweens the local
    // position instead. At the end the model keeps facing the enemy rather than turning back.
    moveTweener = tweens.Move(GetNode(), target, duration);
    moveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] {
        SetWalking(false);
        _isMoving = false;
    });
    return moveTweener;
}

Engine::TweenHandle ArmedPlayer::RotateTo(const CharacterPlace& place) {
    Engine::Node* model = Model();
    // Without a model, a plain delay of the same length keeps the timing for a caller that waits
    // on the handle.
    if (!model) return GetWorld().Tweens().Delay(kTurnDuration);
    return GetWorld().Tweens().LocalRotate(*model, FacingTowards(AssaultPoint(place)), kTurnDuration);
}

void ArmedPlayer::PlayRandomDance() {
    if (!animator) return;
    animator->SetBool(DancingAnimParameter, true);
    animator->SetInteger(DanceIdAnimParameter, GetWorld().GetRandom().Range(1, 4));
}

// Doesn't turn the fighter, unlike ArmedEnemy's attack: the facing has to come from RotateTo or
// AssaultTo beforehand. Weapons of other types than Bullet only play the animation.
void ArmedPlayer::Attack(Character& target) {
    if (animator) animator->SetTrigger(AttackAnimParameter);
    if (!_weapon || _weapon->Type() != WeaponType::Bullet) return;
    Engine::Ref<Character> who(&target);
    GetWorld().Timers().Register(kShotDelay,
                                 [this, who] {
                                     if (who && _weapon) _weapon->Fire(who->GetNode().Position());
                                 },
                                 {false, Engine::TimeKind::Game, this, nullptr});
}

void ArmedPlayer::Die() {
    _isDead = true;
    if (animator) animator->SetBool(DeathAnimParameter, true);
    if (_levelCanvas) _levelCanvas->SetActive(false);
    if (!_effects || !gameSettings) return;
    if (Engine::Node* fx =
            _effects->Get(gameSettings->ArmedCharacterHitFX, GetNode().Position(), kIdentity, &GetNode())) {
        // The height is set in local space, where ArmedEnemy adds it to a world position.
        fx->SetLocalPosition({0, 1.5f, 0});
        Engine::PlayParticles(*fx);
        _effects->ReleaseAfter(*fx, 3.0);
    }
}

void ArmedPlayer::Revive() {
    _isDead = false;
    // Puts the model back at its node's origin, unrotated, so that no displacement from the death
    // remains. The level number is left as it was.
    if (Engine::Node* model = Model()) {
        model->SetLocalPosition({0, 0, 0});
        model->SetLocalRotation(kIdentity);
    }
    if (animator) {
        animator->Rebind();
        animator->EvaluateAt(0);
        // The rebound controller starts from nothing: it needs the weapon's pose again.
        if (_weapon) animator->SetInteger(WeaponIdAnimParameter, _weapon->AnimationId());
    }
    if (_levelCanvas) _levelCanvas->SetActive(true);
}

void ArmedPlayer::OnChangeLvlScale(float duration) {
    Engine::Node* model = Model();
    if (!model) return;
    // Back to the stored scale first, so a pulse that interrupts another doesn't build on a
    // half-grown model. Only the growth to 1.1 times is animated; the return is a single step at
    // the end.
    model->SetLocalScale(_defaultViewScale);
    _onChangeLvlScaleTween.Kill(false);
    _onChangeLvlScaleTween = GetWorld().Tweens().LocalScale(*model, _defaultViewScale * 1.1f, duration);
    _onChangeLvlScaleTween.OnComplete([this, model] { model->SetLocalScale(_defaultViewScale); });
}

void ArmedPlayer::LevelUp() {
    int value = CategoryValue(GetCategory());
    // Group1 up to the one before Group12 move on by one; Group12 and categories outside the range
    // go to Group1. Adding 1 relies on the group values being consecutive.
    bool group = value >= CategoryValue(Category::Group1) && value < CategoryValue(Category::Group12);
    SetCategory(group ? static_cast<Category>(value + 1) : Category::Group1);
    Bind();
    if (_characterCategoryTemplate) _characterCategoryTemplate->UpdateTemplate();
    // Has to follow UpdateTemplate, or the weapon and scale would be read from the former look.
    BindModel();
}

}  // namespace Halvex::Core
