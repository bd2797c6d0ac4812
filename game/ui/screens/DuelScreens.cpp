/*
 * Finds the two cabins of a duel level and reads their floor counts, and gives the duel screens
 * their shared scene switch, scale animations and particle start. No state is held here except for
 * the game manager's static sequence, which SwitchToDefault changes.
 */
#include "game/ui/screens/DuelScreens.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/flow/app/GameManager.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

DuelSides DuelSides::Of(const Core::Level* level) {
    DuelSides sides;
    if (!level) return sides;
    // Each index has its own size check, so a level with one elevator still gets its player side.
    // The cast yields null for an elevator of another kind, and the floor counts then read 0.
    if (level->Elevators.size() > 0) sides.Player = dynamic_cast<Core::SimpleElevator*>(level->Elevators[0]);
    if (level->Elevators.size() > 1) sides.Enemy = dynamic_cast<Core::SimpleElevator*>(level->Elevators[1]);
    return sides;
}

int DuelSides::PlayerFloors() const {
    return Player ? Player->SortedFloors() : 0;
}
int DuelSides::EnemyFloors() const {
    return Enemy ? Enemy->SortedFloors() : 0;
}

void DuelScreens::SwitchToDefault(Engine::World& world) {
    // Set before the reload is asked for, so that the reload already finds the default sequence.
    Core::GameManager::Sequence = Core::LevelSequenceName::Default;
    UIManager::ReloadGameplayScene(world);
}

Engine::SequenceHandle DuelScreens::Pulse(Engine::Node& node) {
    auto& tweens = node.GetWorld().Tweens();
    Engine::SequenceHandle pulse = tweens.Sequence();
    // The scales are absolute: whatever size the node had, it ends at 1.
    pulse.Append(tweens.LocalScale(node, glm::vec3(1.3f), 0.15f))
        .Append(tweens.LocalScale(node, glm::vec3(1), 0.15f));
    return pulse;
}

void DuelScreens::PlayParticles(Engine::Node& root) {
    // The Engine:: qualifier matters, since the plain name would find this very method and recurse
    // without end.
    Engine::PlayParticles(root);
}

void DuelScreens::PopIn(Engine::Node* node) {
    if (!node) return;
    // Shrunk before it is activated, so the node cannot appear at full size ahead of the
    // animation.
    node->SetLocalScale(glm::vec3(0));
    node->SetActive(true);
    node->GetWorld().Tweens().LocalScale(*node, glm::vec3(1), 0.5f).SetEase(Engine::Ease::OutBack);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
