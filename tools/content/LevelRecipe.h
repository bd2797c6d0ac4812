#pragma once
// LevelRecipe: what one generated level should be: its board's shape, its features and how hard
// it should be. The recipe table (RecipeTable) lists one per catalogue position; the generator turns
// each into a solved level file. A plain value, built with the chained setters below so a table row
// reads as a sentence: Plain(3, 3, 3).Moves(3, 5).Slack(4).Fat(1).

#include <string>

#include "game/core/LevelSequenceName.h"
#include "game/core/board/ElevatorSide.h"

namespace Halvex::ContentTool {

struct LevelRecipe {
    std::string Name;  // the level's Name, "default-012"; set by the table from the position
    Core::LevelSequenceName Sequence = Core::LevelSequenceName::Default;
    int Index = 0;  // zero-based position in its catalogue; the file is NNN.json with NNN = Index + 1
                    // (-1: a fixed level outside the catalogues, tutorial/<kind>.json)

    int Floors = 2;
    int PlacesPerPart = 2;
    Core::ElevatorSide Side = Core::ElevatorSide::Left;  // Center: a part on each side of the shaft
    int CabinPlaces = 2;
    int ClosedPlaces = 0;  // cabin places locked at the start, at the cabin's far end
    int FatCharacters = 0;
    int HiddenCharacters = 0;
    int Shuffle = 0;   // swaps away from the sorted board for the first try (0: one per floor);
                       // the generator moves it towards the moves range on later tries
    int MinMoves = 1;  // the optimum must land in [MinMoves, MaxMoves]
    int MaxMoves = 99;
    int Slack = 3;             // MaxSteps = optimum + Slack
    float TimeFactor = 0;      // 0: no time limit; else Duration is this times the time the solution
                               // takes to play (at least 10 s more), rounded up to 5 s
    bool Placeholder = false;  // a plain level holding the place of a tower or chest level to come
    bool Duel = false;         // a duel: the opponent's cabin beside the same floors (see DuelLayout)
    // Tower levels: the fighter's level at the start and the most enemies on a floor (each floor
    // gets 1 to this many); PlacesPerPart is then that many places.
    bool Tower = false;
    int PlayerLevel = 1;
    int EnemiesPerFloor = 1;
    // Chest levels: the most chests on a floor (each floor gets 1 to this many); PlacesPerPart is
    // then that many places.
    bool Chest = false;
    int ChestsPerFloor = 1;
    bool KeysInOrder = false;  // the keys are Group1, Group2, … in the order the route uses them
    std::string Teaches;       // one line for the level table in content/README.md

    LevelRecipe& Moves(int min, int max) {
        MinMoves = min;
        MaxMoves = max;
        return *this;
    }
    LevelRecipe& WithSlack(int slack) {
        Slack = slack;
        return *this;
    }
    LevelRecipe& Fat(int count) {
        FatCharacters = count;
        return *this;
    }
    LevelRecipe& Hidden(int count) {
        HiddenCharacters = count;
        return *this;
    }
    LevelRecipe& Closed(int count) {
        ClosedPlaces = count;
        return *this;
    }
    LevelRecipe& Timed(float factor) {
        TimeFactor = factor;
        return *this;
    }
    LevelRecipe& Shuffled(int swaps) {
        Shuffle = swaps;
        return *this;
    }
    LevelRecipe& ShaftRight() {
        Side = Core::ElevatorSide::Right;
        return *this;
    }
    LevelRecipe& BothSides() {
        Side = Core::ElevatorSide::Center;
        return *this;
    }
    LevelRecipe& StandIn() {
        Placeholder = true;
        return *this;
    }
    // A duel against the computer opponent: the board is made and solved as a plain level with the
    // player's cabin, then the opponent's cabin is added on the floors' other side.
    LevelRecipe& AgainstOpponent() {
        Duel = true;
        return *this;
    }
    // A chest level whose keys take the first colours in the order they are used along the route,
    // the bearer's own first: the first chest level, whose tutorial shows the first two keys.
    LevelRecipe& FirstKeysInOrder() {
        KeysInOrder = true;
        return *this;
    }
    LevelRecipe& Teach(std::string what) {
        Teaches = std::move(what);
        return *this;
    }

    int PartsPerFloor() const { return Side == Core::ElevatorSide::Center ? 2 : 1; }
    std::string FileName() const;  // "012.json", or "duel.json" for a fixed level
    std::string Folder() const;    // "default", "bonus", "duel" or "tutorial"
};

// A plain level of `floors` floors with `places` places per part and a cabin of `cabin` places.
LevelRecipe Plain(int floors, int places, int cabin);
// A tower level of `floors` floors (the first the player's) with up to `enemies` enemies a floor,
// the player starting at `playerLevel`.
LevelRecipe TowerOf(int floors, int enemies, int playerLevel);
// A chest level of `floors` floors with up to `chests` chests on each.
LevelRecipe ChestOf(int floors, int chests);

}  // namespace Halvex::ContentTool
