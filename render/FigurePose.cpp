#include "render/FigurePose.h"
#include "render/detail/GameNamespaces.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "game/core/board/Character.h"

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
    s.WalkingSince = std::max(0.0, a.ChangedAt(Character::WalkingAnimParameter));
    s.DancingSince = std::max(0.0, a.ChangedAt(Character::DancingAnimParameter));
    s.WavingSince = std::max(0.0, a.ChangedAt(Character::WavingAnimParameter));
    s.FallingSince = std::max(0.0, a.ChangedAt(Character::FallingAnimParameter));
    return s;
}

namespace {
constexpr float kTau = glm::two_pi<float>();
constexpr float kWalkStepsPerSecond = 2.4f;  // full strides; a stride swings each leg once
constexpr float kArmsUp = 2.7f;              // a raised arm, just short of straight up
constexpr float kFallSeconds = 0.6f;         // from standing to lying

float Since(double now, double t) {
    return static_cast<float>(std::max(0.0, now - t));
}
}  // namespace

FigurePose FigurePose::Evaluate(const AnimatorState& s, double now, float seed) {
    FigurePose p;
    // Idle: a slow breath, out of step with the neighbours.
    float breath = std::sin((static_cast<float>(now) + seed) * 2.2f);
    p.Squash = 1.0f + 0.018f * breath;
    p.LeftArmRaise = p.RightArmRaise = 0.12f;

    if (s.Falling) {
        float t = Since(now, s.FallingSince);
        float k = std::min(t / kFallSeconds, 1.0f);
        p.Pitch = (1 - (1 - k) * (1 - k)) * glm::half_pi<float>() * 0.95f;
        float flail = std::sin(t * kTau * 3.0f);
        p.LeftArmRaise = 2.2f + 0.4f * flail;
        p.RightArmRaise = 2.2f - 0.4f * flail;
        p.LegSwing = 0.35f * flail;
        p.Squash = 1;
        return p;
    }
    if (s.Walking) {
        float phase = Since(now, s.WalkingSince) * kTau * kWalkStepsPerSecond;
        p.LegSwing = 0.55f * std::sin(phase);
        p.ArmSwing = -0.45f * std::sin(phase);
        p.Lift = 0.05f * std::abs(std::sin(phase));
        p.Squash = 1.0f - 0.03f * std::abs(std::cos(phase));
        return p;
    }
    if (s.Dancing) {
        float t = Since(now, s.DancingSince);
        switch (s.DanceId) {
            case 2:  // spin with the arms out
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
