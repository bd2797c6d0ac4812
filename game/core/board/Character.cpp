/*
 * Sets a character up once its services arrive, and tracks its category. Injection leads to
 * Construct, which stores the services and then has Initialize look for the animator and pose its
 * node.
 */
#include "game/core/board/Character.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/sound/ISoundManager.h"

namespace Halvex::Core {

void Character::Inject(Engine::Container& c) {
    c.Call(*this, &Character::Construct);
}

void Character::Construct(GameSettings& settings, GameplayCamera& camera, ISoundManager& sound) {
    gameSettings = &settings;
    gameplayCamera = &camera;
    soundManager = &sound;
    stepAudioSource = &GetNode().AddComponent<Engine::AudioSource>();
    Initialize();
}

void Character::Initialize() {
    // The model's animator, searched among the nodes that are active within the character (hidden
    // earlier views are skipped), whether or not the level itself is active yet.
    animator = nullptr;
    // The first animator found is kept. A node's own flag can be on under a hidden parent, so each
    // parent below the character is checked too; the character's own flag is not.
    GetNode().Walk(true, [&](const Engine::Node& n) {
        if (animator) return false;
        if (&n != &GetNode() && !n.ActiveSelf()) return true;
        bool ancestorsOn = true;
        for (const Engine::Node* a = n.Parent(); a && a != &GetNode(); a = a->Parent())
            ancestorsOn &= a->ActiveSelf();
        if (ancestorsOn) animator = n.GetComponent<Engine::Animator>();
        return animator == nullptr;
    });
    // A character without a visible model is allowed, and GetAnimator() then returns null.
    if (!animator) return;
    animator->ApplyRootMotion = false;
    Engine::Node& model = animator->GetNode();
    model.SetLocalPosition({0, 0.05f, 0});
    model.SetLocalRotation(glm::quat(1, 0, 0, 0));
    model.SetLocalScale(glm::vec3(0.9f));
}

// Keeps one step of history: going from Group3 to Unknown leaves Group3 as the previous category.
void Character::SetCategory(Category category) {
    _previousCategory = _category;
    _category = category;
}

}  // namespace Halvex::Core
