/*
 * Runs an enemy fighter's side of a fight: it shows a level number, turns and strikes or shoots,
 * and dies with an effect. The label and weapon are looked up on demand by Bind, which SetLevel,
 * Attack and Die call themselves, so they don't depend on Start having run. The delayed parts of
 * an attack run from timers after Attack has returned.
 */
#include "game/core/special/ArmedEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"
#include "game/core/special/ArmedLevelLabel.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/Facing.h"
#include "game/core/special/Weapon.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/IEffectPool.h"

namespace Halvex::Core {

namespace {
const glm::quat kIdentity(1, 0, 0, 0);
}

void ArmedEnemy::Inject(Engine::Container& c) {
    Character::Inject(c);
    _effects = c.TryResolve<IEffectPool>();
}

// Looks up only what is still null, so repeated calls are cheap and a label or weapon added later
// is still found.
void ArmedEnemy::Bind() {
    if (!_levelText) _levelText = GetNode().GetComponentInChildren<ArmedLevelLabel>(true);
    if (_levelText) _levelCanvas = &_levelText->GetNode();
    if (!_weapon) _weapon = GetNode().GetComponentInChildren<Weapon>(true);
}

void ArmedEnemy::Start() {
    Bind();
    if (animator && _weapon) animator->SetInteger(ArmedPlayer::WeaponIdAnimParameter, _weapon->AnimationId());
    SetLevel(_level);
}

Engine::Node* ArmedEnemy::Model() const {
    return animator ? &animator->GetNode() : nullptr;
}

void ArmedEnemy::SetLevel(int level) {
    _level = level;
    Bind();
    if (_levelText) _levelText->SetText(std::to_string(level));
}

void ArmedEnemy::PlayRandomDance() {
    if (!animator) return;
    animator->ApplyRootMotion = true;
    animator->SetBool(DancingAnimParameter, true);
    animator->SetInteger(DanceIdAnimParameter, GetWorld().GetRandom().Range(1, 4));
}

void ArmedEnemy::Attack(Character& target) {
    Bind();
    auto& tweens = GetWorld().Tweens();
    Engine::Node* model = Model();
    // The turn takes 0.1 s and the shot comes at 0.2 s, so the model already faces the target when
    // it fires.
    if (model)
        tweens.LocalRotate(*model, Facing(target.GetNode().Position() - GetNode().Position()), kTurnDuration);
    if (animator) animator->SetTrigger(ArmedPlayer::AttackAnimParameter);
    auto& timers = GetWorld().Timers();
    if (_weapon && _weapon->Type() == WeaponType::Bullet) {
        Engine::Ref<Character> who(&target);
        timers.Register(kShotDelay,
                        [this, who] {
                            // The target may be gone by now, hence the Ref and the test. Its
                            // position is read at the shot, so a target that moved meanwhile is
                            // aimed at where it stands.
                            if (who && _weapon) _weapon->Fire(who->GetNode().Position());
                        },
                        {false, Engine::TimeKind::Game, this, nullptr});
    }
    timers.Register(kTurnBackDelay,
                    [this] {
                        if (Engine::Node* m = Model())
                            GetWorld().Tweens().LocalRotate(*m, kIdentity, kTurnDuration);
                    },
                    {false, Engine::TimeKind::Game, this, nullptr});
}

void ArmedEnemy::Die() {
    Bind();
    _isDie = true;
    if (animator) {
        animator->ApplyRootMotion = true;
        animator->SetBool(ArmedPlayer::DeathAnimParameter, true);
    }
    if (_levelCanvas) _levelCanvas->SetActive(false);
    // The death itself is complete by here; a missing effect pool or missing settings costs only
    // the visual effect.
    if (!_effects || !gameSettings) return;
    if (Engine::Node* fx = _effects->Get(gameSettings->ArmedCharacterHitFX,
                                         GetNode().Position() + glm::vec3(0, 1.5f, 0), kIdentity)) {
        Engine::PlayParticles(*fx);
        _effects->ReleaseAfter(*fx, 3.0);
    }
}

}  // namespace Halvex::Core
