#pragma once
// DuelScreens: what the duel screens share: the two sides of the current duel level, leaving the
// duel for the main line, the pulse of a count that has changed and the bursts of particles. Free
// helpers; they own nothing.

#include "engine/tween/TweenHandle.h"

namespace Engine {
class Node;
class World;
}  // namespace Engine

namespace Halvex::Core {
class Level;
class SimpleElevator;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

// The player's cabin is the level's first elevator, the opponent's the second; either is null when
// the level has no such simple elevator.
struct DuelSides {
    Core::SimpleElevator* Player = nullptr;
    Core::SimpleElevator* Enemy = nullptr;
    static DuelSides Of(const Core::Level* level);
    int PlayerFloors() const;
    int EnemyFloors() const;
};

class DuelScreens {
public:
    DuelScreens() = delete;
    // Back to the main line: the sequence becomes Default, every tween stops, the scene reloads.
    static void SwitchToDefault(Engine::World& world);
    // The count grows to 1.3 times its size over 0.15 s and shrinks back over 0.15 s.
    static Engine::SequenceHandle Pulse(Engine::Node& node);
    // Plays every particle system of `root` and below.
    static void PlayParticles(Engine::Node& root);
    // Scale 0, shown, then up to 1 over 0.5 s with an overshoot (the winner's ribbon and glow).
    static void PopIn(Engine::Node* node);
};

}  // namespace Halvex::FrameworkUI::HyperCasual
