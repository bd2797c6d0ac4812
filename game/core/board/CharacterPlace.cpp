/*
 * Ties a place to its occupant: the place's reference, its Busy flag and the parent of the
 * character's node change together in SetCharacter.
 */
#include "game/core/board/CharacterPlace.h"

#include "engine/core/Node.h"
#include "game/core/board/Character.h"

namespace Halvex::Core {

CharacterPlace::CharacterPlace(glm::vec3 localPosition, Engine::Node* root, bool closed, bool /*busy*/,
                               Halvex::Core::Character* character)
    : LocalPosition(localPosition), Root(root), Closed(closed) {
    SetCharacter(character);
    // This follows SetCharacter because the re-parenting there keeps the world position; done
    // earlier, the local position would be measured from the old parent.
    if (character) character->GetNode().SetLocalPosition(LocalPosition);
}

glm::vec3 CharacterPlace::Position() const {
    return Root ? Root->TransformPoint(LocalPosition) : LocalPosition;
}

void CharacterPlace::SetCharacter(Halvex::Core::Character* character) {
    Character = character;
    Busy = character != nullptr;
    if (character && Root && character->GetNode().Parent() != Root)
        character->GetNode().SetParent(Root, true);
}

}  // namespace Halvex::Core
