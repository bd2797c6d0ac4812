#pragma once
// SimpleCharacter: the plain walking character of sorting levels (also the fat one). A component on
// the character's node, owned by it.

#include <functional>

#include <glm/glm.hpp>

#include "game/core/board/Character.h"
#include "game/core/board/IDancingCharacter.h"

namespace Halvex::Core {

class SimpleCharacter final : public Character, public IDancingCharacter {
public:
    // Walks to a local position of the current parent; the callback (may be empty) runs when the walk
    // ends. Returns the walk's length in seconds (distance / walking speed).
    float MoveTo(const glm::vec3& position, std::function<void()> callback);
    // How long a walk from here to `position` (of the current parent) takes, in seconds.
    float WalkDuration(const glm::vec3& position) const;
    void PlayRandomDance() override;
    void PlayRandomWave();
    void PlayFalling();
    void AnimatorReset();

    void OnDisable() override;

private:
    void SetWalking(bool walking);
    void EndWalk();
    Engine::Node* Model() const;
    float WalkSpeed() const;

    // What runs when the current walk ends. Kept here rather than in the tween's completion, so the
    // completion captures only `this` and starting a walk allocates nothing.
    std::function<void()> _walkDone;
};

}  // namespace Halvex::Core
