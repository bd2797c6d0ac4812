/*
 * Moves the player's character with tweens and keeps its walking, dancing and death animations in
 * step. The node carries the position while the animator's node, the model, does the turning, so
 * calls that turn or reset the model skip that part when there is no animator. MoveToPlace and
 * AssaultTo share moveTweener and _isMoving: a new move kills the one before it, and the
 * completion callback ends the walking state.
 */
#include "game/core/special/CabinPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/CharacterPlace.h"
#include "game/core/special/Facing.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/IEffectPool.h"

namespace Halvex::Core {

namespace {
const glm::quat kIdentity(1, 0, 0, 0);
}

void CabinPlayer::Inject(Engine::Container& c) {
    Character::Inject(c);
    _effects = c.TryResolve<IEffectPool>();
}

Engine::Node* CabinPlayer::Model() const {
    return animator ? &animator->GetNode() : nullptr;
}

float CabinPlayer::WalkSpeed() const {
    return gameSettings && gameSettings->StickmanSpeed > 0 ? gameSettings->StickmanSpeed : 5.0f;
}

void CabinPlayer::SetWalking(bool walking) {
    if (!animator) return;
    animator->SetBool(WalkingAnimParameter, walking);
    animator->SetBool(WaitAnimParameter, !walking);
}

// Works in local space, unlike AssaultTo, so the node must already have the parent that the
// place's local position refers to. On arrival the model turns back to its neutral rotation.
float CabinPlayer::MoveToPlace(const CharacterPlace& place) {
    auto& tweens = GetWorld().Tweens();
    _isMoving = true;
    moveTweener.Kill(false);
    glm::vec3 delta = place.LocalPosition - GetNode().LocalPosition();
    // A move of almost no length has no direction to face.
    if (Engine::Node* model = Model(); model && glm::length(delta) > 1e-6f)
        tweens.LocalRotate(*model, Facing(delta), kTurnDuration);
    SetWalking(true);
    // The speed is constant, so time grows with distance: 10 units at the fallback speed of 5 take
    // 2 seconds.
    float duration = glm::length(delta) / WalkSpeed();
    moveTweener = tweens.LocalMove(GetNode(), place.LocalPosition, duration);
    moveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] {
        if (Engine::Node* model = Model()) GetWorld().Tweens().LocalRotate(*model, kIdentity, kTurnDuration);
        SetWalking(false);
        _isMoving = false;
    });
    return duration;
}

// Just beside the occupant on the side the player comes from (the cabin's side of the floor).
glm::vec3 CabinPlayer::AssaultPoint(const CharacterPlace& place) const {
    glm::vec3 target = place.Position();
    // A player at x = -3 facing an occupant at x = 0 stops at x = -0.8; coming from x = 3 he stops
    // at 0.8. Equal x counts as the left side.
    float side = GetNode().Position().x <= target.x ? -1.0f : 1.0f;
    return target + glm::vec3(side * kAssaultGap, 0, 0);
}

glm::quat CabinPlayer::FacingTowards(const glm::vec3& worldTarget) const {
    return Facing(worldTarget - GetNode().Position());
}

// Measures and moves in world space, as the player and the place need not share a parent. The
// model keeps facing the target after the run.
Engine::TweenHandle CabinPlayer::AssaultTo(const CharacterPlace& place) {
    auto& tweens = GetWorld().Tweens();
    _isMoving = true;
    glm::vec3 target = AssaultPoint(place);
    moveTweener.Kill(false);
    if (Engine::Node* model = Model()) tweens.LocalRotate(*model, FacingTowards(target), kTurnDuration);
    SetWalking(true);
    float duration = glm::distance(GetNode().Position(), target) / WalkSpeed();
    moveTweener = tweens.Move(GetNode(), target, duration);
    moveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] {
        SetWalking(false);
        _isMoving = false;
    });
    return moveTweener;
}

Engine::TweenHandle CabinPlayer::RotateTo(const CharacterPlace& place) {
    Engine::Node* model = Model();
    // Without a model a plain delay of the same length is returned, so the caller still gets a
    // tween with the usual timing.
    if (!model) return GetWorld().Tweens().Delay(kTurnDuration);
    return GetWorld().Tweens().LocalRotate(*model, FacingTowards(AssaultPoint(place)), kTurnDuration);
}

void CabinPlayer::StartRandomDance() {
    if (!animator) return;
    animator->SetBool(DancingAnimParameter, true);
    animator->SetInteger(DanceIdAnimParameter, GetWorld().GetRandom().Range(1, 4));
}

void CabinPlayer::Fall() {
    // Set before the early return below, so he counts as dead even when no effect can be played.
    _isDead = true;
    if (animator) animator->SetBool(DeathAnimParameter, true);
    if (!_effects || !gameSettings) return;
    if (Engine::Node* fx =
            _effects->Get(gameSettings->ArmedCharacterHitFX, GetNode().Position(), kIdentity, &GetNode())) {
        // The local offset is set after the effect is fetched and replaces the position passed to
        // Get.
        fx->SetLocalPosition({0, 1.5f, 0});
        Engine::PlayParticles(*fx);
        _effects->ReleaseAfter(*fx, 3.0);
    }
}

void CabinPlayer::Revive() {
    _isDead = false;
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
