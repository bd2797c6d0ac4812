#pragma once
// CharacterPlaceBundle: a temporary, ordered group of places with the characters on them, made by
// the exchange's queries. It owns neither; an entry of Characters may be null (an empty place).
// Its lists are inline, so the exchange's bundles cost no allocation.

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "game/core/board/BundleList.h"
#include "game/core/board/CharacterPlace.h"

namespace Halvex::Core {

class Character;

struct CharacterPlaceBundle {
    BundleList<CharacterPlace*> Places;
    BundleList<Character*> Characters;

    int Size() const { return static_cast<int>(Places.size()); }

    // Empty input frees every place; one entry spans every place (a fat character); more entries go
    // place by place (a null entry frees its place).
    void SetCharacters(const BundleList<Character*>& input);
    // Where `character` stands within the bundle, in the space of the places' Root.
    glm::vec3 GetLocalPosition(const Character* character) const;
    glm::vec3 GetPosition(const Character* character) const;
    void Clear();
    bool Contains(const Character* character) const;
};

// The run rule shared by floor parts and cabins: walking the places by index, a free place joins the
// run when the run is empty or it directly follows the last taken index; a free place after a gap
// empties the run and is itself not taken. Busy places (and closed ones when skipClosed) are skipped.
// Returns the first run of `size` places, with no characters.
std::optional<CharacterPlaceBundle> FindFreeRun(std::vector<CharacterPlace>& places, int size,
                                                bool skipClosed);

}  // namespace Halvex::Core
