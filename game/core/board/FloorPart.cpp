/*
 * Stores what level construction hands to one part of a floor and derives its bounds and place
 * spacing. Setup replaces the place vector, so pointers into the old one, such as those Floor
 * collects, must be gathered again.
 */
#include "game/core/board/FloorPart.h"

#include "engine/core/Node.h"

namespace Halvex::Core {

void FloorPart::Setup(Location location, float width, std::vector<CharacterPlace> places) {
    _location = location;
    _width = width;
    _places = std::move(places);
    _placesAmount = static_cast<int>(_places.size());
    // The first two places stand for the whole row: x of -0.5 and 1 give 1.5. With fewer than two,
    // the earlier spacing stays.
    if (_places.size() >= 2)
        _distanceBetweenPlaces = std::abs(_places[1].LocalPosition.x - _places[0].LocalPosition.x);
}

void FloorPart::SetVisuals(Engine::Node* back, Engine::Node* top, Engine::Node* bottom, Engine::Node* left,
                           Engine::Node* right, std::vector<Engine::Node*> doors) {
    _back = back;
    _topPart = top;
    _bottomPart = bottom;
    _leftPart = left;
    _rightPart = right;
    _doors = std::move(doors);
}

glm::vec3 FloorPart::BackPosition() const {
    return _back ? _back->Position() : GetNode().Position();
}

Engine::Bounds FloorPart::GetBounds() const {
    return {GetNode().Position() + glm::vec3(0, 1, 0), glm::vec3(_width, kHeight, 2)};
}

}  // namespace Halvex::Core
