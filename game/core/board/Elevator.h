#pragma once
// Elevator: the cabin that travels the shaft, with its row of places and the trip between floors.
// Abstract; the kinds (plain, tower, chest) do the exchange on arrival. A component on the
// elevator's node (a child of the level node), owned by it; it owns its places.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/board/CharacterPlaceBundle.h"
#include "game/core/board/ElevatorMoveEventArgs.h"
#include "game/core/board/ElevatorSide.h"

namespace Halvex::Core {

class Floor;
class GameSettings;
class GameplayCamera;
class DataStorer;
class ElevatorInputHandler;
class ISoundManager;
class ILockedElevatorPlaceCanvasFactory;

class Elevator : public Engine::Component {
public:
    static constexpr float BoardWidth = 0.1f;
    static constexpr float kHeight = 2.0f;

    using MoveEvent = Engine::Event<Elevator*, const ElevatorMoveEventArgs&>;

    // Content set-up by level construction.
    void Setup(ElevatorSide side, float width, std::vector<CharacterPlace> places);
    void SetVisuals(Engine::Node* back, Engine::Node* top, Engine::Node* bottom, Engine::Node* left,
                    Engine::Node* right, Engine::Node* supporter, Engine::Node* buttons);
    void SetSide(ElevatorSide side) { _side = side; }
    void SetBackMaterial(const std::string& material) { _backMaterial = material; }
    const std::string& BackMaterial() const { return _backMaterial; }

    virtual void StartGame(Floor* startingFloor) { (void)startingFloor; }
    virtual void MoveTo(Floor* floor) { (void)floor; }

    float Width() const { return _width; }
    float WidthWithBorder() const { return _width + 2 * BoardWidth; }
    float Height() const { return kHeight; }
    ElevatorSide Side() const { return _side; }
    std::vector<CharacterPlace>& Places() { return _elevatorPlaces; }
    const std::vector<CharacterPlace>& Places() const { return _elevatorPlaces; }
    int CurrentFloorIndex() const { return currentFloorIndex; }
    int PrevFloorIndex() const { return prevFloorIndex; }
    bool IsMoving() const { return _isMoving; }
    bool IsLock() const { return _isLock; }
    const std::vector<Floor*>& Floors() const { return floors; }

    glm::vec2 GetSize() const { return {_width + 2 * BoardWidth, kHeight}; }
    Engine::Bounds GetBounds() const;
    bool IsAllCharactersInElevator() const;
    CharacterPlace* GetFreePlace();
    CharacterPlace* GetBestFreePlace(const glm::vec3& worldPosition);
    std::optional<CharacterPlaceBundle> GetBestFreePlaceBundle(int size);
    int GetElevatorFreePlacesAmount() const;
    int IndexOf(const Floor* floor) const;

    // The trip: a linear tween of the node's local y to the floor's world y; `onArrived` runs when
    // it completes (after IsMoving turns false). Replaces a running trip, whose arrival never happens.
    void StartTrip(Floor& floor, std::function<void()> onArrived);
    float TripDuration(const Floor& floor) const;

    MoveEvent OnMoveStarted;

protected:
    // Keeps the level's services and floors, and holds back taps (the input handler on this node is
    // disabled until the kind's start sequence enables it).
    void TakeServices(GameSettings& gameSettings, const std::vector<Floor*>& floors,
                      GameplayCamera& gameplayCamera, DataStorer& dataStorer,
                      ILockedElevatorPlaceCanvasFactory& lockedElevatorPlaceCanvasFactory,
                      ISoundManager& sound);
    // The floor a start goes to: `startingFloor`, or the first floor when none is given. Null, with
    // the reason logged under `who`, when the elevator has no floors or the floor is not one of them.
    Floor* StartingFloor(Floor* startingFloor, std::string_view who) const;

    ElevatorSide _side = ElevatorSide::Left;
    float _width = 0;
    std::vector<CharacterPlace> _elevatorPlaces;
    Engine::Node* _backPart = nullptr;
    Engine::Node* _topPart = nullptr;
    Engine::Node* _bottomPart = nullptr;
    Engine::Node* _leftPart = nullptr;
    Engine::Node* _rightPart = nullptr;
    Engine::Node* _supporterPart = nullptr;
    Engine::Node* _buttonsPart = nullptr;
    std::string _backMaterial;
    int currentFloorIndex = 0;
    int prevFloorIndex = 0;
    Engine::TweenHandle _elevatorMoveTweener;
    std::function<void()> _onTripArrived;  // the running trip's arrival
    GameSettings* gameSettings = nullptr;
    ILockedElevatorPlaceCanvasFactory* lockedElevatorPlaceCanvasFactory = nullptr;
    std::vector<Floor*> floors;
    bool _isMoving = false;
    bool _isLock = false;
    GameplayCamera* gameplayCamera = nullptr;
    DataStorer* dataStorer = nullptr;
    ElevatorInputHandler* inputHandler = nullptr;
    ISoundManager* soundManager = nullptr;
};

}  // namespace Halvex::Core
