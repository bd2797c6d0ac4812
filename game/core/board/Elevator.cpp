/*
 * Holds the cabin's row of places, answers which of them are free, and moves the cabin between
 * floors. TakeServices must run before a start, because StartingFloor and IndexOf look floors up
 * in the list it stores. A trip goes through StartTrip, which takes its length from TripDuration
 * and hands a linear tween a completion that clears _isMoving and then runs the caller's callback.
 * StartTrip leaves the floor indices and OnMoveStarted untouched, so keeping those in step is up
 * to its caller.
 */
#include "game/core/board/Elevator.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Character.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/Floor.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::Core {

void Elevator::Setup(ElevatorSide side, float width, std::vector<CharacterPlace> places) {
    _side = side;
    _width = width;
    // Queries hand out pointers into this vector, so replacing it leaves earlier results dangling.
    _elevatorPlaces = std::move(places);
}

void Elevator::SetVisuals(Engine::Node* back, Engine::Node* top, Engine::Node* bottom, Engine::Node* left,
                          Engine::Node* right, Engine::Node* supporter, Engine::Node* buttons) {
    _backPart = back;
    _topPart = top;
    _bottomPart = bottom;
    _leftPart = left;
    _rightPart = right;
    _supporterPart = supporter;
    _buttonsPart = buttons;
}

Engine::Bounds Elevator::GetBounds() const {
    // The 1 is half of kHeight; change the two together.
    return {GetNode().Position() + glm::vec3(0, 1, 0), glm::vec3(_width, kHeight, 2)};
}

// Tests only each occupant's node position, not its whole body; a cabin without occupants gives
// true.
bool Elevator::IsAllCharactersInElevator() const {
    Engine::Bounds b = GetBounds();
    for (auto& p : _elevatorPlaces)
        if (p.Busy && p.Character && !b.Contains(p.Character->GetNode().Position())) return false;
    return true;
}

CharacterPlace* Elevator::GetFreePlace() {
    for (auto& p : _elevatorPlaces)
        if (!p.Busy) return &p;
    return nullptr;
}

CharacterPlace* Elevator::GetBestFreePlace(const glm::vec3& worldPosition) {
    CharacterPlace* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& p : _elevatorPlaces) {
        if (p.Busy || p.Closed) continue;
        float d = glm::distance(p.Position(), worldPosition);
        // The strict comparison keeps the earlier place on a tie; null comes back when every place
        // is busy or closed.
        if (d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    return best;
}

std::optional<CharacterPlaceBundle> Elevator::GetBestFreePlaceBundle(int size) {
    return FindFreeRun(_elevatorPlaces, size, true);
}

int Elevator::GetElevatorFreePlacesAmount() const {
    return static_cast<int>(std::count_if(_elevatorPlaces.begin(), _elevatorPlaces.end(),
                                          [](const CharacterPlace& p) { return !p.Busy && !p.Closed; }));
}

void Elevator::TakeServices(GameSettings& settings, const std::vector<Floor*>& levelFloors,
                            GameplayCamera& camera, DataStorer& data,
                            ILockedElevatorPlaceCanvasFactory& badgeFactory, ISoundManager& sound) {
    gameSettings = &settings;
    floors = levelFloors;
    gameplayCamera = &camera;
    dataStorer = &data;
    lockedElevatorPlaceCanvasFactory = &badgeFactory;
    soundManager = &sound;
    inputHandler = GetNode().GetComponent<ElevatorInputHandler>();
    if (inputHandler) inputHandler->SetEnabled(false);
}

Floor* Elevator::StartingFloor(Floor* startingFloor, std::string_view who) const {
    if (floors.empty()) {
        Engine::Log::Errorf("{}::StartGame: the elevator has no floors; was it injected?", who);
        return nullptr;
    }
    if (!startingFloor) startingFloor = floors[0];
    // Reached only with a non-empty list, so the floors[0] fallback above is valid.
    if (IndexOf(startingFloor) < 0) {
        Engine::Log::Warningf(
            "{}::StartGame: the starting floor is not one of this elevator's floors; the cabin does not "
            "start",
            who);
        return nullptr;
    }
    return startingFloor;
}

int Elevator::IndexOf(const Floor* floor) const {
    auto it = std::find(floors.begin(), floors.end(), floor);
    return it == floors.end() ? -1 : static_cast<int>(it - floors.begin());
}

float Elevator::TripDuration(const Floor& floor) const {
    float dy = std::abs(floor.GetNode().Position().y - GetNode().Position().y);
    float speed = gameSettings && gameSettings->ElevatorSpeed > 0 ? gameSettings->ElevatorSpeed : 1.0f;
    glm::vec2 range = gameSettings ? gameSettings->ElevatorDurationRange : glm::vec2(0.5f, 1.5f);
    // With the fallback speed 1 and range 0.5 to 1.5, a 4-unit trip is cut to 1.5 seconds, and a
    // trip to the current height still takes 0.5. The range needs x no greater than y, as
    // std::clamp requires.
    return std::clamp(dy / speed, range.x, range.y);
}

void Elevator::StartTrip(Floor& floor, std::function<void()> onArrived) {
    float duration = TripDuration(floor);
    // The old tween has to go first: its completion reads the same _onTripArrived, so it could
    // fire the new trip's arrival early.
    _elevatorMoveTweener.Kill(false);
    _isMoving = true;
    // The target is the floor's height in the cabin's parent space (the level node, which stands at
    // the origin while it is played, so this is the floor's world y).
    Engine::Node* parent = GetNode().Parent();
    glm::vec3 floorWorld = floor.GetNode().Position();
    float targetY = parent ? parent->InverseTransformPoint(floorWorld).y : floorWorld.y;
    _elevatorMoveTweener = GetWorld().Tweens().LocalMoveY(GetNode(), targetY, duration);
    // The arrival waits in a member, so the completion captures only `this` and a trip allocates
    // nothing; it is taken out before it runs, as it may start the next trip.
    _onTripArrived = std::move(onArrived);
    _elevatorMoveTweener.SetEase(Engine::Ease::Linear).OnComplete([this] {
        // Cleared before the callback, since a callback that starts another trip sets it to true
        // again and that value must last.
        _isMoving = false;
        std::function<void()> arrived = std::move(_onTripArrived);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        _onTripArrived = nullptr;
        if (arrived) arrived();
    });
}

}  // namespace Halvex::Core
