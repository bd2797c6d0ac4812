/*
 * Moves and animates the key bearer on orders from the chest elevator. Movement acts on the
 * character's own node, while turns act on the animator's node, so he can face one way as his node
 * slides another. MoveToPlace and AssaultTo share moveTweener, each killing the earlier move
 * first, and return at once; the caller waits out the duration. Category changes pass through
 * SetCategory, which keeps the key and the look in step.
 */
#include "game/core/special/ChestPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/CharacterPlace.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestKey.h"
#include "game/core/special/Facing.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/IEffectPool.h"

namespace Halvex::Core {

namespace {
const glm::quat kIdentity(1, 0, 0, 0);
}

void ChestPlayer::Inject(Engine::Container& c) {
    Character::Inject(c);
    _effects = c.TryResolve<IEffectPool>();
}

// Looks up only what is still null, so it can be called repeatedly. SetCategory calls it too, as
// it may run before Start.
void ChestPlayer::Bind() {
    if (!_characterCategoryTemplate)
        _characterCategoryTemplate = GetNode().GetComponent<CharacterCategoryTemplate>();
    if (!_key) _key = GetNode().GetComponentInChildren<ChestKey>(true);
}

void ChestPlayer::Start() {
    Bind();
    if (_key) _key->SetCategory(_category);
}

void ChestPlayer::SetCategory(Category category) {
    // The base stores the category first; UpdateTemplate takes no argument, so it comes last.
    Character::SetCategory(category);
    Bind();
    if (_key) _key->SetCategory(category);
    if (_characterCategoryTemplate) _characterCategoryTemplate->UpdateTemplate();
}

void ChestPlayer::OpenChest(Chest& chest) {
    // Nothing here tests whether the chest is already open. The elevator skips open chests, which
    // keeps a value from being added twice.
    _collectedMoney += chest.RewardData().Value;
    chest.Open();
}

Engine::Node* ChestPlayer::Model() const {
    return animator ? &animator->GetNode() : nullptr;
}

float ChestPlayer::WalkSpeed() const {
    // The fallback of 5 also covers a speed of zero or less, since both moves divide by this
    // result.
    return gameSettings && gameSettings->StickmanSpeed > 0 ? gameSettings->StickmanSpeed : 5.0f;
}

void ChestPlayer::SetWalking(bool walking) {
    if (!animator) return;
    animator->SetBool(WalkingAnimParameter, walking);
    animator->SetBool(WaitAnimParameter, !walking);
}

float ChestPlayer::MoveToPlace(const CharacterPlace& place) {
    auto& tweens = GetWorld().Tweens();
    _isMoving = true;
    moveTweener.Kill(false);
    // Both positions are local, so the bearer must already be under the place's parent. A delta of
    // (3, 0, 4) is 5 units long and takes 1 s at speed 5.
    glm::vec3 delta = place.LocalPosition - GetNode().LocalPosition();
    if (Engine::Node* model = Model(); model && glm::length(delta) > 1e-6f)
        tweens.LocalRotate(*model, Facing(delta), kTurnDuration);
    SetWalking(true);
    float duration = glm::length(delta) / WalkSpeed();
    moveTweener = tweens.LocalMove(GetNode(), place.LocalPosition, duration);
    moveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] {
        // The model turns back to its neutral rotation in the cabin; after AssaultTo it keeps
        // facing the chest.
        if (Engine::Node* model = Model()) GetWorld().Tweens().LocalRotate(*model, kIdentity, kTurnDuration);
        SetWalking(false);
        _isMoving = false;
    });
    return duration;
}

// Just beside the chest on the side the bearer comes from (the cabin's side of the floor).
glm::vec3 ChestPlayer::AssaultPoint(const CharacterPlace& place) const {
    glm::vec3 target = place.Position();
    // With the chest at x = 3 and the bearer at x = 0, side is -1 and he stops at x = 2.2. An
    // equal x counts as coming from the lower side.
    float side = GetNode().Position().x <= target.x ? -1.0f : 1.0f;
    return target + glm::vec3(side * kAssaultGap, 0, 0);
}

Engine::TweenHandle ChestPlayer::AssaultTo(const CharacterPlace& place) {
    auto& tweens = GetWorld().Tweens();
    _isMoving = true;
    glm::vec3 target = AssaultPoint(place);
    moveTweener.Kill(false);
    // No length check is needed: Facing returns the identity for a direction with no horizontal
    // part.
    if (Engine::Node* model = Model())
        tweens.LocalRotate(*model, Facing(target - GetNode().Position()), kTurnDuration);
    SetWalking(true);
    float duration = glm::distance(GetNode().Position(), target) / WalkSpeed();
    moveTweener = tweens.Move(GetNode(), target, duration);
    moveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] {
        SetWalking(false);
        _isMoving = false;
    });
    return moveTweener;
}

Engine::TweenHandle ChestPlayer::RotateTo(const CharacterPlace& place) {
    Engine::Node* model = Model();
    // Without a model a plain delay of the same length is returned, so a caller can wait on the
    // result either way.
    if (!model) return GetWorld().Tweens().Delay(kTurnDuration);
    return GetWorld().Tweens().LocalRotate(*model, Facing(AssaultPoint(place) - GetNode().Position()),
                                           kTurnDuration);
}

void ChestPlayer::PlayRandomDance() {
    if (!animator) return;
    animator->ApplyRootMotion = true;
    animator->SetBool(DancingAnimParameter, true);
    animator->SetInteger(DanceIdAnimParameter, GetWorld().GetRandom().Range(1, 4));
}

void ChestPlayer::Attack(Character&) {
    if (animator) animator->SetTrigger(AttackAnimParameter);
}

void ChestPlayer::Die() {
    _isDead = true;
    if (animator) {
        animator->ApplyRootMotion = true;
        animator->SetBool(DeathAnimParameter, true);
    }
    // The hit effect is optional; the death itself has already taken hold by this point.
    if (!_effects || !gameSettings) return;
    if (Engine::Node* fx =
            _effects->Get(gameSettings->ArmedCharacterHitFX, GetNode().Position(), kIdentity, &GetNode())) {
        fx->SetLocalPosition({0, 1.5f, 0});
        Engine::PlayParticles(*fx);
        _effects->ReleaseAfter(*fx, 3.0);
    }
}

void ChestPlayer::Revive() {
    _isDead = false;
    // Die turns root motion on, so the animation may have shifted the model away from its node;
    // put it back.
    if (Engine::Node* model = Model()) {
        model->SetLocalPosition({0, 0, 0});
        model->SetLocalRotation(kIdentity);
    }
    if (animator) {
        animator->Rebind();
        animator->EvaluateAt(0);
    }
}

}  // namespace Halvex::Core
