#pragma once
// Chest: a locked chest on a floor of a chest level. Its category is the key that opens it; it
// holds a reward and may hand the bearer a key of another category. Opening raises the lid, makes
// it glow and floats the reward above it. An open chest stays on its place. A component on the
// chest's node, owned by it.

#include "engine/tween/TweenHandle.h"
#include "game/core/Reward.h"
#include "game/core/board/Character.h"

namespace Engine {
class Node;
class ParticleSystem;
}  // namespace Engine

namespace Halvex::Core {

class ChestRewardView;

class Chest : public Character {
public:
    static constexpr float kLidDuration = 0.5f;
    static constexpr float kLidOpen = 100.0f;  // the lid's shape weight when fully open
    static constexpr float kRewardShowAt = 0.5f;
    static constexpr float kRewardRise = 0.7f;
    static constexpr float kRewardFadeAt = 1.0f;
    static constexpr float kRewardFade = 0.5f;

    void Inject(Engine::Container& c) override;
    void OnDisable() override;

    // Content set-up.
    void Setup(Category nextCategory, Reward reward) {
        _nextCategory = nextCategory;
        _rewardData = reward;
    }
    void SetVisuals(Engine::ParticleSystem* glow, Engine::Node* rewardView);

    // The key the bearer receives on opening; Unknown keeps his current one.
    Category NextCategory() const { return _nextCategory; }
    const Reward& RewardData() const { return _rewardData; }
    bool IsOpen() const { return _isOpen; }
    // The lid's shape weight, 0 (shut) to 100 (open).
    float LidWeight() const { return _lidWeight; }
    bool IsGlowing() const;
    Engine::Node* RewardViewNode() const { return _rewardView; }

    // Raises the lid, glows and shows the reward rising and fading above the chest.
    void Open();

private:
    Category _nextCategory = Category::Unknown;
    Engine::ParticleSystem* _glowFX = nullptr;
    Engine::Node* _rewardView = nullptr;
    ChestRewardView* _rewardValueText = nullptr;  // also the content group's opacity
    Reward _rewardData;
    Engine::TweenHandle _keySq;
    Engine::TweenHandle _lidTween;
    float _lidWeight = 0.0f;
    bool _isOpen = false;
};

}  // namespace Halvex::Core
