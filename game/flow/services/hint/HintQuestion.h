#pragma once
// HintQuestion: a snapshot of a plain level's board as it stands, taken on the main thread, that the
// hint's search answers on a board of its own: the search's code for every place, the floor the
// cabin rests at, the moves left (-1 without a limit) and which cabin places are still locked (a
// place unlocked by an advertisement takes characters from then on). A plain value.

#include <cstdint>
#include <vector>

namespace Engine {
class World;
}

namespace Halvex::Core {

class Level;

struct HintQuestion {
    std::vector<uint8_t> Codes;
    int CabinFloor = 0;
    int MovesLeft = -1;
    std::vector<uint8_t> ClosedCabinPlaces;  // 1 for a locked place, in the cabin's place order
    // At or above 0: the question is about the board once the cabin, on its way to this floor,
    // has exchanged there (CabinFloor is then that floor); the search's board runs that exchange.
    int ExchangeAt = -1;

    // Reads the live level (one plain cabin, resting); throws std::invalid_argument for a level the
    // search cannot drive.
    static HintQuestion Read(Level& level, Engine::World& world);

    bool operator==(const HintQuestion&) const = default;
};

}  // namespace Halvex::Core
