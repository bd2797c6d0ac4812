#pragma once
// FloorPart: one side of a floor (left or right of the shaft) with its row of places. A component on
// the part's node, owned by it; it owns its places.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BoxTrigger.h"
#include "game/core/board/CharacterPlace.h"
#include "game/core/board/Location.h"

namespace Halvex::Core {

class FloorPart : public Engine::Component {
public:
    static constexpr float SizeOfBorder = 0.1f;
    static constexpr float kHeight = 2.0f;

    // Content set-up by level construction: the side, the inner width and the places (whose Root is
    // this node). The place vector is fixed from here on.
    void Setup(Location location, float width, std::vector<CharacterPlace> places);
    // Visual pieces made by level construction; the renderer draws them.
    void SetVisuals(Engine::Node* back, Engine::Node* top, Engine::Node* bottom, Engine::Node* left,
                    Engine::Node* right, std::vector<Engine::Node*> doors);
    void SetRaycastTrigger(Engine::BoxTrigger* trigger) { _raycastBoxTrigger = trigger; }

    std::vector<CharacterPlace>& Places() { return _places; }
    const std::vector<CharacterPlace>& Places() const { return _places; }
    Location PartLocation() const { return _location; }
    float Width() const { return _width; }
    float WidthWithBorder() const { return _width + SizeOfBorder + SizeOfBorder; }
    float Height() const { return kHeight; }
    glm::vec3 BackPosition() const;
    Engine::Bounds GetBounds() const;
    Engine::BoxTrigger* RaycastTrigger() const { return _raycastBoxTrigger; }
    const std::vector<Engine::Node*>& Doors() const { return _doors; }
    bool IsShowDoors() const { return _isShowDoors; }
    void SetShowDoors(bool show) { _isShowDoors = show; }
    float DistanceBetweenPlaces() const { return _distanceBetweenPlaces; }

private:
    Location _location = Location::Left;
    int _placesAmount = 0;
    std::vector<CharacterPlace> _places;
    float _width = 0;
    float _distanceBetweenPlaces = 1;
    std::vector<Engine::Node*> _doors;
    Engine::Node* _back = nullptr;
    Engine::Node* _topPart = nullptr;
    Engine::Node* _bottomPart = nullptr;
    Engine::Node* _leftPart = nullptr;
    Engine::Node* _rightPart = nullptr;
    Engine::BoxTrigger* _raycastBoxTrigger = nullptr;
    bool _isShowDoors = true;
};

}  // namespace Halvex::Core
