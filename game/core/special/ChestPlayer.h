#pragma once
// ChestPlayer: the key bearer of a chest level: the key he carries (his category, shown as a key
// model of that category), the money he has collected from opened chests this attempt, his walk
// into the cabin, his run up to a chest, his death at a wrong chest and his revive. Which chest
// opens is the chest elevator's rule. A component on the character's node, owned by it.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"
#include "game/core/board/Character.h"
#include "game/core/board/IDancingCharacter.h"
#include "game/core/special/IFight.h"
#include "game/core/special/IMoneyCollector.h"

namespace Halvex::Core {

class Chest;
class ChestKey;
class CharacterCategoryTemplate;
class IEffectPool;
struct CharacterPlace;

class ChestPlayer : public Character, public IDancingCharacter, public IFight, public IMoneyCollector {
public:
    static inline const std::string AttackAnimParameter = "Attack";
    static inline const std::string DeathAnimParameter = "Death";
    // A run stops this far short of the chest, on the side it came from.
    static constexpr float kAssaultGap = 0.8f;
    static constexpr float kTurnDuration = 0.5f;

    void Inject(Engine::Container& c) override;
    void Start() override;

    // Takes the key of `category`; the look and the carried key follow it.
    void SetCategory(Category category) override;

    int32_t CollectedMoney() const override { return _collectedMoney; }
    // Adds the chest's reward value (whatever its kind) and opens it.
    void OpenChest(Chest& chest);

    // Walks to the place's local position (re-parented by the place beforehand); the walk's length.
    float MoveToPlace(const CharacterPlace& place);
    // Runs up to just beside the place's occupant; the run's tween.
    Engine::TweenHandle AssaultTo(const CharacterPlace& place);
    // Turns towards the place's occupant; the turn's tween.
    Engine::TweenHandle RotateTo(const CharacterPlace& place);

    void PlayRandomDance() override;
    void Attack(Character& target) override;
    void Die() override;
    void Revive();
    bool IsDead() const { return _isDead; }

    ChestKey* Key() const { return _key; }

private:
    void Bind();
    Engine::Node* Model() const;
    glm::vec3 AssaultPoint(const CharacterPlace& place) const;
    void SetWalking(bool walking);
    float WalkSpeed() const;

    CharacterCategoryTemplate* _characterCategoryTemplate = nullptr;
    int32_t _collectedMoney = 0;
    ChestKey* _key = nullptr;
    IEffectPool* _effects = nullptr;
    bool _isDead = false;
};

}  // namespace Halvex::Core
