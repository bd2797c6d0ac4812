#pragma once
// LevelSummary: the summary fields of a level record (Floors, FloorPlaces, ElevatorPlaces,
// TotalCharacters, FatCharacters, ClosedPlacesInElevator, UnknownCharacters, ElevatorSide) as its
// board says they are. The generator writes them from here and the validator checks files against
// here, so both read the board the same way. A plain value.

#include <string>
#include <vector>

#include "game/core/board/ElevatorSide.h"

namespace Halvex::Core {
class LevelSettings;
struct LevelTemplate;
}  // namespace Halvex::Core

namespace Halvex::ContentTool {

struct LevelSummary {
    int Floors = 0;
    int FloorPlaces = 0;  // places of the widest floor
    int ElevatorPlaces = 0;
    int TotalCharacters = 0;
    int FatCharacters = 0;
    int ClosedPlacesInElevator = 0;
    int UnknownCharacters = 0;
    Core::ElevatorSide ElevatorSide = Core::ElevatorSide::Left;

    static LevelSummary Of(const Core::LevelTemplate& board);
    // Copies the summary into the record's fields.
    void ApplyTo(Core::LevelSettings& settings) const;
    // One entry per field whose record value differs from the board, as "FatCharacters is 2 but the
    // board has 1".
    std::vector<std::string> Mismatches(const Core::LevelSettings& settings) const;
};

}  // namespace Halvex::ContentTool
