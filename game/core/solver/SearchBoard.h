#pragma once
// SearchBoard: the live board of a level built by LevelStage, seen as a compact state for the
// solver. It reads the board into one code per place, writes a state back (touching only the places
// that differ), and runs the game's own exchange (SimpleElevator::CharactersMoveHandler) at a
// floor. It never decides a rule itself: who moves where is always the game's code. Refers to the
// level and its World, which the caller owns and keeps alive.
//
// Place order: the places of floor 0 in the floor's order (its parts in order), then floor 1, …,
// then the cabin's places. One code per place:
//   0                  free (closed cabin places are always free)
//   1 + c              a character of category c (0…11)
//   13 + c             a hidden character whose real category is c
//   25 + c, 37 + c     the same two for a fat character, on its first place
//   64 + d             the next place of the fat character whose first place is d places before
// Characters with the same code are interchangeable: the exchange looks only at categories, sizes
// and places, never at which character object stands where.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Halvex::Core {
class Level;
class Character;
class SimpleElevator;
struct CharacterPlace;

class SearchBoard {
public:
    static constexpr uint8_t kFree = 0;
    static constexpr uint8_t kContinuation = 64;

    // Throws std::invalid_argument (with the fix in the message) for a level the search cannot drive:
    // not exactly one plain elevator, or more floors than the game allows.
    SearchBoard(Level& level, Engine::World& world);

    int PlaceCount() const { return static_cast<int>(_places.size()); }
    int FloorCount() const { return _floorCount; }

    // Copies the live board into `codes` (PlaceCount bytes).
    void Read(uint8_t* codes);
    // After Exchange(floor) on a board that held `codes`: updates `codes` to the live board. The
    // exchange moves characters between that floor and the cabin only, so only their places are
    // read (debug builds check the rest).
    void ReadAfter(int floor, uint8_t* codes);
    // Makes the live board hold the state `codes` (as produced by Read).
    void Write(const uint8_t* codes);
    // The game's exchange at `floor` on the live board; the walks it starts are dropped (the
    // reassignment of places is immediate, the walking only shows it).
    void Exchange(int floor);
    // Bit f is set when floor f is filled with its own category (the game's own test). A filled floor
    // has no wrong character and no free place, so no later exchange can change it: filled and
    // completed are the same thing for the search.
    uint32_t FilledFloors() const;
    // FilledFloors after Exchange(floor) on a board whose filled floors were `before`: only that
    // floor can have changed.
    uint32_t FilledAfter(int floor, uint32_t before) const;
    uint32_t AllFloors() const { return _floorCount >= 32 ? ~0u : (1u << _floorCount) - 1u; }

    // Board facts for the solver's lower bound: which container a place belongs to (a floor index,
    // or FloorCount() for the cabin), the real category of the character a code names (-1 for a
    // free place; continuation codes are followed back), each floor's category, the open cabin
    // places, and whether every floor has a category of its own.
    int ContainerOf(int place) const { return _places[static_cast<size_t>(place)].Container; }
    static int RealCategory(const uint8_t* codes, int place);
    int FloorCategory(int floor) const { return _floorCategories[static_cast<size_t>(floor)]; }
    int OpenCabinPlaces() const { return _openCabinPlaces; }
    bool DistinctFloorCategories() const { return _distinctCategories; }

    // "G1 U3 F2 F2 . | …": floors bottom-up, then the cabin after "||"; for messages and tests.
    std::string Describe(const uint8_t* codes) const;

private:
    struct Slot {
        CharacterPlace* Place;
        int Container;  // floor index, or the floor count for the cabin
    };

    uint8_t CodeOf(const Character& c) const;
    // Reads container `container`'s places into `codes`.
    void ReadContainer(size_t container, uint8_t* codes) const;
    void Assign(Character& c, uint8_t code);
    Character* TakeFree(int size);

    Level& _level;
    Engine::World& _world;
    SimpleElevator* _cabin = nullptr;
    int _floorCount = 0;
    std::vector<Slot> _places;
    std::vector<size_t> _bounds;  // container i holds places [_bounds[i], _bounds[i + 1])
    std::vector<int> _floorCategories;
    int _openCabinPlaces = 0;
    bool _distinctCategories = true;
    std::vector<uint8_t> _codes;           // the state the live board holds
    std::vector<Character*> _freeSingles;  // characters taken off the board during a Write
    std::vector<Character*> _freeFats;
    std::vector<uint8_t> _dirty;  // scratch of Write: places to rewrite
    std::vector<int> _dirtyList;
};

}  // namespace Halvex::Core
