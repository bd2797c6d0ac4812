#pragma once
// FigurePose: how a character's figure stands at one moment, worked out from its animator's
// parameters and when they changed: the walk's bob and limb swing, the dances (bounce, spin, sway),
// the waves and the fall. Plain values computed fresh each frame; nothing keeps them.

namespace Engine {
class Animator;
}

namespace Liftwell::Render {

// The animator parameters the figures read, with the game time each one last changed.
struct AnimatorState {
    bool Walking = false;
    bool Dancing = false;
    bool Waving = false;
    bool Falling = false;
    int DanceId = 0;
    int WaveId = 0;
    double WalkingSince = 0;
    double DancingSince = 0;
    double WavingSince = 0;
    double FallingSince = 0;
    // Armed characters of tower levels: the weapon's pose, their strike and their defeat.
    bool Armed = false;  // a weapon is held ("WeaponId" was set)
    int WeaponId = 0;    // 0 a melee weapon, above 0 a ranged one
    bool Dead = false;   // "Death": lying where he fell
    double DeadSince = 0;
    double AttackSince = -1;  // when "Attack" last fired; -1 never

    static AnimatorState Of(const Engine::Animator& animator);
};

struct FigurePose {
    float Lift = 0;          // the whole figure up, model units (bob, bounce, hop)
    float Yaw = 0;           // extra turn about the vertical axis, radians (a spin)
    float Roll = 0;          // lean to the side, radians (a sway)
    float Pitch = 0;         // tip over backwards, radians (a fall)
    float LegSwing = 0;      // radians; the left leg forward when positive, the right one back
    float ArmSwing = 0;      // radians; the left arm forward when positive
    float LeftArmRaise = 0;  // 0 hanging down … pi straight up
    float RightArmRaise = 0;
    float Squash = 1;  // vertical scale of the figure (breathing, landing)
    // An armed figure's right arm: swung forward by this much (radians) to hold the weapon, in
    // place of the walk's swing; below 0 for an unarmed figure.
    float RightArmAim = -1;
    float Recoil = 0;  // a shot's kick, 0 … 1

    // `now` is the game time; `seed` staggers the idle breathing of neighbours.
    static FigurePose Evaluate(const AnimatorState& state, double now, float seed);

private:
    static FigurePose Unarmed(const AnimatorState& state, double now, float seed);
};

}  // namespace Liftwell::Render
