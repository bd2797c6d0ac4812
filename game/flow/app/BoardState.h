#pragma once
// BoardState: the state of a level as one JSON object, the one place that prints a board (the
// scenario runner's lines, the content tool's checks). Keys in a fixed order:
//   after, steps, floors[{category, completed, places[[part places…]…]}], cabin, sorted, events
// (a duel adds opponentCabin and opponentSorted after sorted: cabin and sorted are the player's)
// A place shows its occupant's current category ("Unknown" for a hidden one, "<category>*" for a
// fat one on both its places), null when free; "#" marks a closed cabin place. Stateless.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Halvex::Core {

class Level;
class Elevator;
struct CharacterPlace;

class BoardState {
public:
    using Json = nlohmann::ordered_json;

    static Json Place(const CharacterPlace& place, bool isCabin);
    static Json Cabin(const Elevator& elevator);
    static Json Floors(const Level& level);
    // The whole line: `after` names the moment ("start", "tap 2"), `events` the events since the last line.
    static Json Line(const Level& level, const std::string& after, const std::vector<std::string>& events);
    // Rounds to at most four decimals for printing.
    static double Round4(double value);
};

}  // namespace Halvex::Core
