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

    // `now` is the game time; `seed` staggers the idle breathing of neighbours.
    static FigurePose Evaluate(const AnimatorState& state, double now, float seed);
};

}  // namespace Liftwell::Render
