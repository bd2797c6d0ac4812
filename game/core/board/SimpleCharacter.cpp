/*
 * Drives one character's walks and its dance, wave and fall animations. MoveTo tweens the node in
 * a straight line with the step sound and walking flags on, and EndWalk undoes that state before
 * it runs the stored callback. Only one walk and one callback are held at a time, so a new MoveTo
 * replaces both. Waves and falls begin after a random delay on the World's timers and look up what
 * they need when they fire.
 */
#include "game/core/board/SimpleCharacter.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/sound/ISoundManager.h"

namespace Halvex::Core {

namespace {
// Yaw in degrees, in [0, 360), of a rotation that looks along `dir` (0 along +z, 90 along +x).
float HeadingDegrees(const glm::vec3& dir) {
    float deg = glm::degrees(std::atan2(dir.x, dir.z));
    if (deg < 0) deg += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 in float once 360 is added;
    // this brings it back to 0 and keeps the range half-open.
    if (deg >= 360.0f) deg -= 360.0f;
    return deg;
}
const glm::quat kIdentity(1, 0, 0, 0);
const std::string kStepSound = "Step";
}  // namespace

Engine::Node* SimpleCharacter::Model() const {
    return animator ? &animator->GetNode() : nullptr;
}

float SimpleCharacter::WalkSpeed() const {
    // The fallback of 5 also covers a zero or negative setting, so the divisions by this speed
    // stay valid.
    return gameSettings && gameSettings->StickmanSpeed > 0 ? gameSettings->StickmanSpeed : 5.0f;
}

// Must agree with the duration MoveTo computes: SimpleElevator sizes its exchange from this before
// the walk starts. At speed 5, a distance of 10 takes 2 seconds.
float SimpleCharacter::WalkDuration(const glm::vec3& position) const {
    return glm::length(position - GetNode().LocalPosition()) / WalkSpeed();
}

void SimpleCharacter::SetWalking(bool walking) {
    if (!animator) return;
    animator->SetBool(WalkingAnimParameter, walking);
    animator->SetBool(WaitAnimParameter, !walking);
}

float SimpleCharacter::MoveTo(const glm::vec3& position, std::function<void()> callback) {
    Engine::World& world = GetWorld();
    auto& tweens = world.Tweens();
    _isMoving = true;
    glm::vec3 current = GetNode().LocalPosition();
    // The old tween has to go before the new one is made, or both would move the same node.
    moveTweener.Kill(false);

    const glm::vec3 delta = position - current;
    const float distance = glm::length(delta);
    // A walk to the spot already stood on has no direction, so the model keeps its rotation.
    if (Engine::Node* model = Model(); model && distance > 1e-6f) {
        float heading = HeadingDegrees(delta);
        tweens.LocalRotate(*model, glm::angleAxis(glm::radians(-heading), glm::vec3(0, 1, 0)), 0.5f);
    }

    if (stepAudioSource && soundManager) {
        stepAudioSource->SetClip(soundManager->GetClip(kStepSound));
        if (!soundManager->IsMute()) {
            stepAudioSource->Loop = true;
            stepAudioSource->Volume = 0.5f;
            stepAudioSource->Pitch = 0.4f;
            stepAudioSource->Play();
        }
    }
    SetWalking(true);

    const float duration = distance / WalkSpeed();
    // The walk killed above never completes: its callback is replaced unrun.
    _walkDone = std::move(callback);
    // Linear easing keeps the speed constant over the whole distance. The callback is stored
    // before the tween exists, so the completion finds it however soon it runs.
    moveTweener = tweens.LocalMove(GetNode(), position, duration);
    moveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] { EndWalk(); });
    return duration;
}

void SimpleCharacter::EndWalk() {
    // Taken out first: the callback may start the next walk.
    std::function<void()> done = std::move(_walkDone);
    // A moved-from function has an unspecified state, so it is emptied explicitly.
    _walkDone = nullptr;
    if (Engine::Node* model = Model()) GetWorld().Tweens().LocalRotate(*model, kIdentity, 0.5f);
    SetWalking(false);
    _isMoving = false;
    if (stepAudioSource) stepAudioSource->Stop();
    // Runs last because a callback that calls MoveTo turns the flags and sound on again; the
    // resets above would otherwise cut off that new walk.
    if (done) done();
}

void SimpleCharacter::OnDisable() {
    // Silences the looping steps only; the tween, the moving flag and the stored callback are not
    // touched here.
    if (stepAudioSource) stepAudioSource->Stop();
}

void SimpleCharacter::PlayRandomDance() {
    if (!animator) return;
    animator->ApplyRootMotion = true;
    animator->SetBool(DancingAnimParameter, true);
    animator->SetInteger(DanceIdAnimParameter, GetWorld().GetRandom().Range(1, 4));
}

void SimpleCharacter::PlayRandomWave() {
    float delay = GetWorld().GetRandom().Range(0.0f, 0.5f);
    GetWorld().Timers().Register(delay,
                                 [this] {
                                     if (!animator) return;
                                     // Cleared when the timer fires rather than at the call, so a
                                     // dance goes on through the random delay.
                                     animator->SetBool(DancingAnimParameter, false);
                                     animator->SetBool(WavingAnimParameter, true);
                                     animator->SetInteger(WaveIdAnimParameter,
                                                          GetWorld().GetRandom().Range(1, 5));
                                 },
                                 {false, Engine::TimeKind::Game, this, nullptr});
}

void SimpleCharacter::PlayFalling() {
    float delay = GetWorld().GetRandom().Range(0.0f, 0.5f);
    GetWorld().Timers().Register(
        delay,
        [this] {
            if (!animator) return;
            animator->SetBool(WavingAnimParameter, false);
            // Both timers below are registered inside this delayed callback, so they count from
            // the fall itself. With a delay of 0.4 s, the impulse comes 0.6 s and the hold 3.4 s
            // after the call.
            animator->SetTrigger(FallingAnimParameter);
            // The body is knocked up and forward 0.2 s into the fall, and held again 3 s after it began.
            GetWorld().Timers().Register(
                0.2,
                [this] {
                    auto* body = GetNode().GetComponent<Engine::RigidBody>();
                    // A body is added only when the node has none, so a repeated fall reuses the
                    // first one.
                    if (!body) body = &GetNode().AddComponent<Engine::RigidBody>();
                    body->SetKinematic(false);
                    body->AddImpulse(GetNode().Up() * 2.5f + GetNode().Forward() * 1.5f);
                },
                {false, Engine::TimeKind::Game, this, nullptr});
            GetWorld().Timers().Register(3.0,
                                         [this] {
                                             if (auto* body = GetNode().GetComponent<Engine::RigidBody>())
                                                 body->SetKinematic(true);
                                         },
                                         {false, Engine::TimeKind::Game, this, nullptr});
        },
        {false, Engine::TimeKind::Game, this, nullptr});
}

void SimpleCharacter::AnimatorReset() {
    if (!animator) return;
    animator->Rebind();
    animator->EvaluateAt(0);
}

}  // namespace Halvex::Core
