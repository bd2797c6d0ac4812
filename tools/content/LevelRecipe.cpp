#include "tools/content/LevelRecipe.h"

#include <fmt/format.h>

namespace Halvex::ContentTool {

std::string LevelRecipe::FileName() const {
    return fmt::format("{:03}.json", Index + 1);
}

std::string LevelRecipe::Folder() const {
    return Sequence == Core::LevelSequenceName::Bonus ? "bonus" : "default";
}

LevelRecipe Plain(int floors, int places, int cabin) {
    LevelRecipe r;
    r.Floors = floors;
    r.PlacesPerPart = places;
    r.CabinPlaces = cabin;
    return r;
}

}  // namespace Halvex::ContentTool
