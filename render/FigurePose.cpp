/*
 * Turns animator parameters and the times they changed into the numbers that bend a figure.
 * AnimatorState::Of takes a snapshot, and Evaluate computes a pose from that, the game time and a
 * seed alone, so the same input gives the same pose. Unarmed picks one motion by priority:
 * falling, walking, dancing, waving, then idle. For an armed figure Evaluate takes over the right
 * arm of that pose, or replaces the whole pose on defeat.
 */
#include "render/FigurePose.h"
#include "render/detail/GameNamespaces.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "game/core/board/Character.h"
#include "game/core/special/ArmedPlayer.h"

namespace Liftwell::Render {

using Core::Character;

AnimatorState AnimatorState::Of(const Engine::Animator& a) {
    AnimatorState s;
    s.Walking = a.GetBool(Character::WalkingAnimParameter);
    s.Dancing = a.GetBool(Character::DancingAnimParameter);
    s.Waving = a.GetBool(Character::WavingAnimParameter);
    s.Falling = a.HasTrigger(Character::FallingAnimParameter);
    s.DanceId = a.GetInteger(Character::DanceIdAnimParameter);
    s.WaveId = a.GetInteger(Character::WaveIdAnimParameter);
    // Negative change times are raised to 0, so the motion's clock then starts at game time 0.
    s.WalkingSince = std::max(0.0, a.ChangedAt(Character::WalkingAnimParameter));
    s.DancingSince = std::max(0.0, a.ChangedAt(Character::DancingAnimParameter));
    s.WavingSince = std::max(0.0, a.ChangedAt(Character::WavingAnimParameter));
    s.FallingSince = std::max(0.0, a.ChangedAt(Character::FallingAnimParameter));
    // Judged by whether the parameter was set, not by its value, because 0 is a valid id: the
    // melee weapon.
    s.Armed = a.ChangedAt(Core::ArmedPlayer::WeaponIdAnimParameter) >= 0;
    s.WeaponId = a.GetInteger(Core::ArmedPlayer::WeaponIdAnimParameter);
    s.Dead = a.GetBool(Core::ArmedPlayer::DeathAnimParameter);
    s.DeadSince = std::max(0.0, a.ChangedAt(Core::ArmedPlayer::DeathAnimParameter));
    // Kept at -1 without a pending trigger instead of being clamped to 0, since Evaluate reads 0
    // or more as an attack.
    s.AttackSince = a.HasTrigger(Core::ArmedPlayer::AttackAnimParameter)
                        ? a.ChangedAt(Core::ArmedPlayer::AttackAnimParameter)
                        : -1.0;
    return s;
}

namespace {
constexpr float kTau = glm::two_pi<float>();
constexpr float kWalkStepsPerSecond = 2.4f;  // full strides; a stride swings each leg once
constexpr float kArmsUp = 2.7f;              // a raised arm, just short of straight up
constexpr float kFallSeconds = 0.6f;         // from standing to lying
constexpr float kStrikeSeconds = 0.35f;      // a melee blow, from raised to struck
constexpr float kShotDelay = 0.2f;           // the attack's start to the shot, as the game fires it
constexpr float kRecoilSeconds = 0.25f;

float Since(double now, double t) {
    // Subtracts in double and narrows afterwards, so short intervals stay exact late in a long
    // game. A start time in the future gives 0.
    return static_cast<float>(std::max(0.0, now - t));
}
}  // namespace

// An armed figure holds its weapon out (a melee weapon raised, a gun level) whatever else it does,
// swings or kicks back when it attacks, and on defeat falls backwards and stays down.
FigurePose FigurePose::Evaluate(const AnimatorState& s, double now, float seed) {
    // The legs, body and left arm keep this motion; for a living armed figure only the right arm
    // and recoil are changed below.
    FigurePose p = Unarmed(s, now, seed);
    if (!s.Armed) return p;
    if (s.Dead) {
        float k = std::min(Since(now, s.DeadSince) / kFallSeconds, 1.0f);
        FigurePose down;
        // Fast at first, then settling: halfway through the time, k = 0.5 gives 0.75 of the tilt.
        // It ends at 0.95 of a right angle, about 1.49 radians, and stays there because k is
        // capped at 1.
        down.Pitch = (1 - (1 - k) * (1 - k)) * glm::half_pi<float>() * 0.95f;
        down.LeftArmRaise = down.RightArmRaise = 1.2f * k + 0.12f;
        down.RightArmAim = 0.3f;
        return down;
    }
    const bool melee = s.WeaponId == 0;
    p.RightArmAim = melee ? 2.3f : glm::half_pi<float>();
    // Overrides the raise of a dance or wave. A small raise matters, as LimbDirection lets the aim
    // act fully only on an arm that is not out to the side.
    p.RightArmRaise = 0.1f;
    if (s.AttackSince >= 0) {
        float t = Since(now, s.AttackSince);
        if (melee && t < kStrikeSeconds) {
            // Raised high behind, then brought down in front.
            float k = t / kStrikeSeconds;
            // The square makes the blow speed up: 2.9 at the start, 2.35 halfway, close to 0.7 at
            // the end. After that the arm is back at the resting 2.3.
            p.RightArmAim = 2.9f - 2.2f * k * k;
        } else if (!melee && t >= kShotDelay && t < kShotDelay + kRecoilSeconds) {
            // Falls evenly from 1 at 0.2 s to 0 at 0.45 s; an attack 0.325 s old gives 0.5. It
            // stays 0 for melee weapons, and FigureBuilder draws the muzzle flash only while it is
            // above 0.
            p.Recoil = 1.0f - (t - kShotDelay) / kRecoilSeconds;
            p.RightArmAim -= 0.35f * p.Recoil;
        }
    }
    return p;
}

FigurePose FigurePose::Unarmed(const AnimatorState& s, double now, float seed) {
    FigurePose p;
    // Idle: a slow breath, out of step with the neighbours.
    float breath = std::sin((static_cast<float>(now) + seed) * 2.2f);
    p.Squash = 1.0f + 0.018f * breath;
    p.LeftArmRaise = p.RightArmRaise = 0.12f;

    if (s.Falling) {
        float t = Since(now, s.FallingSince);
        float k = std::min(t / kFallSeconds, 1.0f);
        p.Pitch = (1 - (1 - k) * (1 - k)) * glm::half_pi<float>() * 0.95f;
        // Uses the uncapped time, so the limbs go on flailing after the body has landed.
        float flail = std::sin(t * kTau * 3.0f);
        p.LeftArmRaise = 2.2f + 0.4f * flail;
        p.RightArmRaise = 2.2f - 0.4f * flail;
        p.LegSwing = 0.35f * flail;
        p.Squash = 1;
        return p;
    }
    if (s.Walking) {
        // Counted from the start of the walk, so the first step begins with the legs together.
        float phase = Since(now, s.WalkingSince) * kTau * kWalkStepsPerSecond;
        p.LegSwing = 0.55f * std::sin(phase);
        // The opposite sign to LegSwing, so each arm goes forward with the other side's leg.
        p.ArmSwing = -0.45f * std::sin(phase);
        // The absolute value gives two bobs per stride, highest when the legs are furthest apart;
        // the squash is deepest as they pass.
        p.Lift = 0.05f * std::abs(std::sin(phase));
        p.Squash = 1.0f - 0.03f * std::abs(std::cos(phase));
        return p;
    }
    if (s.Dancing) {
        float t = Since(now, s.DancingSince);
        switch (s.DanceId) {
            case 2:  // spin with the arms out
                // Grows without limit, which is harmless for an angle: 0.9 turns per second.
                p.Yaw = t * kTau * 0.9f;
                p.LeftArmRaise = p.RightArmRaise = 1.5f;
                p.Lift = 0.04f * std::abs(std::sin(t * kTau * 1.8f));
                break;
            case 3: {  // sway from side to side
                float w = std::sin(t * kTau * 1.2f);
                p.Roll = 0.22f * w;
                p.LegSwing = 0.25f * w;
                p.LeftArmRaise = 1.3f + 0.6f * w;
                p.RightArmRaise = 1.3f - 0.6f * w;
                break;
            }
            // Also catches ids other than 2 and 3, so an unknown dance still moves.
            default: {  // bounce with the arms up
                float b = std::abs(std::sin(t * kTau * 1.6f));
                p.Lift = 0.16f * b;
                p.Squash = 0.93f + 0.1f * b;
                p.LeftArmRaise = kArmsUp + 0.3f * std::sin(t * kTau * 3.2f);
                p.RightArmRaise = kArmsUp - 0.3f * std::sin(t * kTau * 3.2f);
                break;
            }
        }
        return p;
    }
    if (s.Waving) {
        float t = Since(now, s.WavingSince);
        // Raised arms peak at 2.7 + 0.35 = 3.05, below pi, so a wave does not cross over the head.
        // Unlike the motions above, waving keeps the idle breath.
        float wave = 0.35f * std::sin(t * kTau * 2.2f);
        switch (s.WaveId) {
            case 2:
                p.LeftArmRaise = kArmsUp + wave;
                break;
            case 3:
                p.LeftArmRaise = p.RightArmRaise = kArmsUp + wave;
                break;
            case 4:
                p.LeftArmRaise = p.RightArmRaise = kArmsUp + wave;
                p.Lift = 0.1f * std::abs(std::sin(t * kTau * 1.4f));
                break;
            default:
                p.RightArmRaise = kArmsUp + wave;
                break;
        }
    }
    return p;
}

}  // namespace Liftwell::Render
