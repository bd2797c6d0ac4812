#pragma once
// CharacterPlace: one standing place of a floor part or an elevator. Owned by that container (in a
// vector that never grows after construction, so bundles may point at places); it refers to its
// occupant and never owns it. A fat character is referred to by two adjacent places.

#include <glm/glm.hpp>

namespace Engine {
class Node;
}

namespace Halvex::Core {

class Character;

struct CharacterPlace {
    glm::vec3 LocalPosition{0};                    // where an occupant stands, in Root's space
    Halvex::Core::Character* Character = nullptr;  // the occupant, if any
    Engine::Node* Root = nullptr;                  // the part or elevator node that owns the place
    bool Busy = false;                             // exactly when Character is set
    bool Closed = false;                           // a locked cabin place: never receives anybody

    CharacterPlace() = default;
    // Busy follows the character (the busy argument is ignored); a given character is placed at once.
    CharacterPlace(glm::vec3 localPosition, Engine::Node* root, bool closed, bool busy,
                   Halvex::Core::Character* character);

    // World point of LocalPosition.
    glm::vec3 Position() const;
    // Assigns the occupant and re-parents its node under Root keeping its world position; never
    // moves it. With none, only the reference is dropped.
    void SetCharacter(Halvex::Core::Character* character);
};

}  // namespace Halvex::Core
