#pragma once
// LevelLayout: where things stand in a generated level, from the distances of GameSettings. Floors
// stand DistanceBetweenFloors apart from y = 0 up; places stand DistanceBetweenStickmansOnFloor
// apart on a floor part and DistanceBetweenCharactersOnElevator apart in the cabin, centred on their
// container, whose width is its places times that distance; each part stands beside the cabin,
// clear of the cabin's wall (0.1), a gap (0.1) and its own border (0.1). The whole building is
// shifted sideways so that its middle is where the gameplay camera looks: x = 0 for a centred
// shaft, else half of (floor width − cabin width), both with their walls and borders.
// Index 0 is the place nearest the shaft on a floor and the place farthest from the floors in the
// cabin. A plain value.

#include <glm/vec3.hpp>

#include "game/core/board/ElevatorSide.h"
#include "game/flow/content/PartLocation.h"

namespace Halvex::Core {
class GameSettings;
}

namespace Halvex::ContentTool {

class LevelLayout {
public:
    // One part per floor on the side away from the shaft, or (side Center) one on each side.
    LevelLayout(const Core::GameSettings& settings, Core::ElevatorSide side, int placesPerPart,
                int cabinPlaces);

    Core::ElevatorSide Side() const { return _side; }
    int PartsPerFloor() const { return _side == Core::ElevatorSide::Center ? 2 : 1; }
    glm::vec3 FloorPosition(int floor) const;
    Core::PartLocation LocationOf(int part) const;
    glm::vec3 PartPosition(int part) const;
    float PartWidth() const;
    glm::vec3 PlacePosition(int part, int place) const;
    float CabinWidth() const;
    glm::vec3 CabinPosition() const;
    glm::vec3 CabinPlacePosition(int place) const;

    // Cabin wall, gap and part border between the cabin and a part.
    static constexpr float kClearance = 0.3f;

private:
    // How far the building is moved from a cabin centred at x = 0.
    float Shift() const;

    Core::ElevatorSide _side;
    int _places;
    int _cabinPlaces;
    float _floorGap;
    float _placeGap;
    float _cabinGap;
};

}  // namespace Halvex::ContentTool
