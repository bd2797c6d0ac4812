/*
 * Counts a board template once and puts the counts to two uses: filling a level record's summary
 * fields, or comparing them with what the record already says. Of does the counting; ApplyTo and
 * Mismatches work from its result alone. A new summary field has to go into all three, or it is
 * written without being checked.
 */
#include "tools/content/LevelSummary.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/flow/content/LevelSettings.h"

namespace Halvex::ContentTool {

LevelSummary LevelSummary::Of(const Core::LevelTemplate& board) {
    LevelSummary s;
    s.Floors = static_cast<int>(board.Floors.size());
    for (const auto& floor : board.Floors) {
        int places = 0;
        for (const auto& part : floor.Parts) places += static_cast<int>(part.Places.size());
        // Parts of one floor are added up before floors are compared, so a floor with 3 places on
        // each side of the shaft counts as 6.
        s.FloorPlaces = std::max(s.FloorPlaces, places);
    }
    if (!board.Elevators.empty()) {
        // Only the first cabin is measured. A board without one keeps the defaults: 0 places, none
        // closed, side Left.
        const auto& cabin = board.Elevators[0];
        s.ElevatorPlaces = static_cast<int>(cabin.Places.size());
        s.ElevatorSide = cabin.Side;
        for (const auto& p : cabin.Places) s.ClosedPlacesInElevator += p.Closed ? 1 : 0;
    }
    s.TotalCharacters = static_cast<int>(board.Characters.size());
    for (const auto& c : board.Characters) {
        // A character of size 2 still adds just 1 to TotalCharacters, which is a head count and
        // not the places taken.
        s.FatCharacters += c.Size == 2 ? 1 : 0;
        s.UnknownCharacters += c.Category == Core::Category::Unknown ? 1 : 0;
    }
    return s;
}

void LevelSummary::ApplyTo(Core::LevelSettings& settings) const {
    settings.Floors = Floors;
    settings.FloorPlaces = FloorPlaces;
    settings.ElevatorPlaces = ElevatorPlaces;
    settings.TotalCharacters = TotalCharacters;
    settings.FatCharacters = FatCharacters;
    settings.ClosedPlacesInElevator = ClosedPlacesInElevator;
    settings.UnknownCharacters = UnknownCharacters;
    settings.ElevatorSide = ElevatorSide;
}

std::vector<std::string> LevelSummary::Mismatches(const Core::LevelSettings& settings) const {
    std::vector<std::string> out;
    auto check = [&](const char* field, int written, int actual) {
        if (written != actual)
            out.push_back(fmt::format("{} is {} but the board has {}", field, written, actual));
    };
    check("Floors", settings.Floors, Floors);
    check("FloorPlaces", settings.FloorPlaces, FloorPlaces);
    check("ElevatorPlaces", settings.ElevatorPlaces, ElevatorPlaces);
    check("TotalCharacters", settings.TotalCharacters, TotalCharacters);
    check("FatCharacters", settings.FatCharacters, FatCharacters);
    check("ClosedPlacesInElevator", settings.ClosedPlacesInElevator, ClosedPlacesInElevator);
    check("UnknownCharacters", settings.UnknownCharacters, UnknownCharacters);
    if (settings.ElevatorSide != ElevatorSide)
        out.push_back(fmt::format("ElevatorSide is {} but the cabin stands {}",
                                  Core::ToString(settings.ElevatorSide), Core::ToString(ElevatorSide)));
    return out;
}

}  // namespace Halvex::ContentTool
