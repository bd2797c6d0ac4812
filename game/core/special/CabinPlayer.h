#pragma once
// CabinPlayer: what the player's character of a tower or a chest level does the same way in both:
// his walk into the cabin, his run up to the occupant of a floor's place or his turn towards it,
// his fall and his revive. The kinds add what they carry (a fighter's level and weapon, a bearer's
// key and money) and how they attack. A component on the character's node, owned by it.

#include <string>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"
#include "game/core/board/Character.h"
#include "game/core/board/IDancingCharacter.h"
#include "game/core/special/IFight.h"

namespace Halvex::Core {

class CharacterCategoryTemplate;
class IEffectPool;
struct CharacterPlace;

class CabinPlayer : public Character, public IDancingCharacter, public IFight {
public:
    static inline const std::string AttackAnimParameter = "Attack";
    static inline const std::string DeathAnimParameter = "Death";
    // A run stops this far short of the place's occupant, on the side it came from.
    static constexpr float kAssaultGap = 0.8f;
    static constexpr float kTurnDuration = 0.5f;

    void Inject(Engine::Container& c) override;

    // Walks to the place's local position (re-parented by the place beforehand); the walk's length.
    float MoveToPlace(const CharacterPlace& place);
    // Runs up to just beside the place's occupant; the run's tween.
    Engine::TweenHandle AssaultTo(const CharacterPlace& place);
    // Turns towards the place's occupant; the turn's tween.
    Engine::TweenHandle RotateTo(const CharacterPlace& place);

    // Stands up again where his model fell: the model back at its origin, the animation restarted.
    virtual void Revive();
    bool IsDead() const { return _isDead; }

protected:
    Engine::Node* Model() const;
    // "Dancing" with a random one of the three dances.
    void StartRandomDance();
    // Marks him dead, plays the death animation and the hit effect over his head.
    void Fall();

    CharacterCategoryTemplate* _characterCategoryTemplate = nullptr;
    IEffectPool* _effects = nullptr;

private:
    glm::vec3 AssaultPoint(const CharacterPlace& place) const;
    glm::quat FacingTowards(const glm::vec3& worldTarget) const;
    void SetWalking(bool walking);
    float WalkSpeed() const;

    bool _isDead = false;
};

}  // namespace Halvex::Core
