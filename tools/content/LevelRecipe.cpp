/*
 * Derives a level's folder and file name from its recipe and builds the three basic kinds of
 * recipe. The builders set only the fields their kind needs and leave the others at the defaults
 * of LevelRecipe.
 */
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

LevelRecipe ChestOf(int floors, int chests) {
    LevelRecipe r;
    r.Chest = true;
    r.Floors = floors;
    r.PlacesPerPart = chests < 2 ? 2 : chests;  // a floor stays at least two places wide
    r.ChestsPerFloor = chests;
    r.CabinPlaces = 2;
    // The range is a single value: 5 floors must take exactly 4 moves.
    r.MinMoves = floors - 1;
    r.MaxMoves = floors - 1;
    r.Slack = 0;
    return r;
}

LevelRecipe TowerOf(int floors, int enemies, int playerLevel) {
    LevelRecipe r;
    r.Tower = true;
    r.Floors = floors;
    r.PlacesPerPart = enemies < 2 ? 2 : enemies;  // a floor stays at least two places wide
    r.EnemiesPerFloor = enemies;
    r.CabinPlaces = 2;
    r.PlayerLevel = playerLevel;
    r.MinMoves = floors - 1;
    r.MaxMoves = floors - 1;
    r.Slack = 0;
    return r;
}

}  // namespace Halvex::ContentTool
