#include "tools/content/LevelLayout.h"

#include "game/flow/content/GameSettings.h"

namespace Halvex::ContentTool {

using Core::ElevatorSide;
using Core::PartLocation;

LevelLayout::LevelLayout(const Core::GameSettings& settings, ElevatorSide side, int placesPerPart,
                         int cabinPlaces)
    : _side(side),
      _places(placesPerPart),
      _cabinPlaces(cabinPlaces),
      _floorGap(settings.DistanceBetweenFloors),
      _placeGap(settings.DistanceBetweenStickmansOnFloor),
      _cabinGap(settings.DistanceBetweenCharactersOnElevator) {}

glm::vec3 LevelLayout::FloorPosition(int floor) const {
    return {0, _floorGap * static_cast<float>(floor), 0};
}

// The shaft on the left puts the floors on its right, and the other way round; a centred shaft has
// a left part (listed first) and a right part.
PartLocation LevelLayout::LocationOf(int part) const {
    switch (_side) {
        case ElevatorSide::Left:
            return PartLocation::Right;
        case ElevatorSide::Right:
            return PartLocation::Left;
        case ElevatorSide::Center:
            break;
    }
    return part == 0 ? PartLocation::Left : PartLocation::Right;
}

float LevelLayout::PartWidth() const {
    return _placeGap * static_cast<float>(_places);
}

float LevelLayout::CabinWidth() const {
    return _cabinGap * static_cast<float>(_cabinPlaces);
}

// The camera centres a one-sided building at (b − a) / 2, where a is the cabin's width with its
// walls and b the floor's width with its borders; built around a cabin at x = 0, the building's
// middle is at ±(b + gap) / 2 instead.
float LevelLayout::Shift() const {
    if (_side == ElevatorSide::Center) return 0;
    const float a = CabinWidth() + 0.2f;
    const float b = PartWidth() + 0.2f;
    const float gap = kClearance - 0.2f;
    const float middle = (_side == ElevatorSide::Left ? 1.0f : -1.0f) * (b + gap) / 2;
    return (b - a) / 2 - middle;
}

glm::vec3 LevelLayout::CabinPosition() const {
    return {Shift(), 0, 0};
}

glm::vec3 LevelLayout::PartPosition(int part) const {
    const float x = CabinWidth() / 2 + PartWidth() / 2 + kClearance;
    return {(LocationOf(part) == PartLocation::Left ? -x : x) + Shift(), 0, 0};
}

glm::vec3 LevelLayout::PlacePosition(int part, int place) const {
    const float offset = (static_cast<float>(place) - static_cast<float>(_places - 1) / 2) * _placeGap;
    // Index 0 nearest the shaft: the left end of a right part, the right end of a left part.
    return {LocationOf(part) == PartLocation::Right ? offset : -offset, 0, 0};
}

glm::vec3 LevelLayout::CabinPlacePosition(int place) const {
    const float offset = (static_cast<float>(place) - static_cast<float>(_cabinPlaces - 1) / 2) * _cabinGap;
    // Index 0 farthest from the floors; a centred cabin runs left to right.
    return {_side == ElevatorSide::Right ? -offset : offset, 0, 0};
}

}  // namespace Halvex::ContentTool
