/*
 * Assigns characters to a group of places, tells where each one stands, and finds free
 * neighbouring places. FindFreeRun returns a bundle with places only; SetCharacters then fills the
 * places and the bundle's own list together.
 */
#include "game/core/board/CharacterPlaceBundle.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Halvex::Core {

void CharacterPlaceBundle::SetCharacters(const BundleList<Character*>& input) {
    if (input.empty()) {
        for (auto* p : Places) p->SetCharacter(nullptr);
        Characters.clear();
        return;
    }
    if (input.size() == 1) {
        for (auto* p : Places) p->SetCharacter(input[0]);
        // The single entry, however many places there are, is what tells GetLocalPosition to use
        // the middle of the places.
        Characters = {input[0]};
        return;
    }
    // Fewer entries than places would be a content error; the exchange never does it.
    for (size_t i = 0; i < Places.size(); ++i) Places[i]->SetCharacter(i < input.size() ? input[i] : nullptr);
    Characters = input;
}

bool CharacterPlaceBundle::Contains(const Character* character) const {
    return std::find(Characters.begin(), Characters.end(), character) != Characters.end();
}

glm::vec3 CharacterPlaceBundle::GetLocalPosition(const Character* character) const {
    if (!character || !Contains(character)) return glm::vec3(0);
    if (Characters.size() == 1) {
        if (Places.empty()) return glm::vec3(0);
        // A fat character stands between its places: mean x, the last place's y and z.
        float x = 0;
        // With places at x = 1 and x = 2 the character stands at 1.5.
        for (auto* p : Places) x += p->LocalPosition.x;
        glm::vec3 last = Places.back()->LocalPosition;
        return {x / static_cast<float>(Places.size()), last.y, last.z};
    }
    for (auto* p : Places)
        if (p->Busy && p->Character == character) return p->LocalPosition;
    return glm::vec3(0);
}

glm::vec3 CharacterPlaceBundle::GetPosition(const Character* character) const {
    if (Places.empty()) return glm::vec3(0);
    glm::vec3 local = GetLocalPosition(character);
    Engine::Node* root = Places.front()->Root;
    // A character not in the bundle has local position zero, so this gives the root's origin.
    return root ? root->TransformPoint(local) : local;
}

void CharacterPlaceBundle::Clear() {
    Places.clear();
    Characters.clear();
}

std::optional<CharacterPlaceBundle> FindFreeRun(std::vector<CharacterPlace>& places, int size,
                                                bool skipClosed) {
    CharacterPlaceBundle run;
    // -2 means no place taken yet: last + 1 is then -1, which no index equals.
    int last = -2;
    for (int j = 0; j < static_cast<int>(places.size()); ++j) {
        CharacterPlace& p = places[static_cast<size_t>(j)];
        if (p.Busy || (skipClosed && p.Closed)) continue;
        if (run.Places.empty() || j == last + 1) {
            run.Places.push_back(&p);
            last = j;
            // The test follows a push, so a size of zero or less never matches and gives nullopt.
            if (run.Size() == size) return run;
        } else {
            // With only place 1 busy out of 0 to 4 and a size of 2, place 2 clears the run begun
            // at 0, and the result is places 3 and 4.
            run.Clear();
            last = -2;
        }
    }
    return std::nullopt;
}

}  // namespace Halvex::Core
