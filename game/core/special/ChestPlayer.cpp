/*
 * Keeps the bearer's key model and look in step with his category and adds up the rewards of the
 * chests he opens, finding the components through Bind.
 */
#include "game/core/special/ChestPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestKey.h"
#include "game/flow/content/CharacterCategoryTemplate.h"

namespace Halvex::Core {

void ChestPlayer::Bind() {
    // Looks up only what is still null, so repeated calls are cheap and SetCategory also works
    // before Start.
    if (!_characterCategoryTemplate)
        _characterCategoryTemplate = GetNode().GetComponent<CharacterCategoryTemplate>();
    if (!_key) _key = GetNode().GetComponentInChildren<ChestKey>(true);
}

void ChestPlayer::Start() {
    Bind();
    // A key begins as Group1, so a bearer of another category needs this copy.
    if (_key) _key->SetCategory(_category);
}

void ChestPlayer::SetCategory(Category category) {
    Character::SetCategory(category);
    Bind();
    if (_key) _key->SetCategory(category);
    if (_characterCategoryTemplate) _characterCategoryTemplate->UpdateTemplate();
}

void ChestPlayer::OpenChest(Chest& chest) {
    // Rewards of 50 and 20 add up to 70. Nothing here checks for an open chest; the elevator's
    // visit skips those.
    _collectedMoney += chest.RewardData().Value;
    chest.Open();
}

void ChestPlayer::PlayRandomDance() {
    if (animator) animator->ApplyRootMotion = true;
    StartRandomDance();
}

void ChestPlayer::Attack(Character&) {
    if (animator) animator->SetTrigger(AttackAnimParameter);
}

void ChestPlayer::Die() {
    if (animator) animator->ApplyRootMotion = true;
    Fall();
}

}  // namespace Halvex::Core
