#include "tools/content/LevelRecipe.h"

#include <fmt/format.h>

namespace Halvex::ContentTool {

std::string LevelRecipe::FileName() const {
    // A fixed level outside the catalogues, such as "duel-tutorial": tutorial/duel.json.
    if (Index < 0) return Name.substr(0, Name.find('-')) + ".json";
    // Index 0 gives 001.json; the width is a minimum, so Index 999 gives 1000.json.
    return fmt::format("{:03}.json", Index + 1);
}

std::string LevelRecipe::Folder() const {
    // Tested before Sequence, so a tutorial duel does not land in the duel folder.
    if (Index < 0) return "tutorial";
    switch (Sequence) {
        case Core::LevelSequenceName::Bonus:
            return "bonus";
        case Core::LevelSequenceName::PvP:
            return "duel";
        case Core::LevelSequenceName::Tournament:
            return "tournament";
        default:
            return "default";
    }
}

LevelRecipe Plain(int floors, int places, int cabin) {
    LevelRecipe r;
    r.Floors = floors;
    r.PlacesPerPart = places;
    r.CabinPlaces = cabin;
    return r;
}

namespace {
// A level of one rider: `occupants` at most on each floor above the first, a cabin of two, and
// the one move a floor that the route takes.
LevelRecipe RiderOf(int floors, int occupants) {
    LevelRecipe r;
    r.Floors = floors;
    r.PlacesPerPart = occupants < 2 ? 2 : occupants;  // a floor stays at least two places wide
    r.CabinPlaces = 2;
    r.MinMoves = floors - 1;
    r.MaxMoves = floors - 1;
    r.Slack = 0;
    return r;
}
}  // namespace

LevelRecipe ChestOf(int floors, int chests) {
    LevelRecipe r = RiderOf(floors, chests);
    r.Chest = true;
    r.ChestsPerFloor = chests;
    return r;
}

LevelRecipe TowerOf(int floors, int enemies, int playerLevel) {
    LevelRecipe r = RiderOf(floors, enemies);
    r.Tower = true;
    r.EnemiesPerFloor = enemies;
    r.PlayerLevel = playerLevel;
    return r;
}

}  // namespace Halvex::ContentTool
