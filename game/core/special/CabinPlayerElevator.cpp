/*
 * Drives a cabin that carries a single rider. A trip begun by MoveTo ends in Arrive, which hands
 * the floor's occupied places, sorted by distance, to the subclass's Visit routine; that routine
 * reports its wins through CheckFloorCompletion. The floor recorded there is where Revive puts the
 * cabin after a loss. Construct has to supply the floors before StartGame uses them, and the
 * _isLock flag that visits set keeps MoveTo from starting a trip in the meantime.
 */
#include "game/core/special/CabinPlayerElevator.h"

#include <algorithm>

#include "engine/app/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/Floor.h"
#include "game/core/board/ILockedElevatorPlaceCanvasFactory.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/core/special/CabinPlayer.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

void CabinPlayerElevator::Inject(Engine::Container& c) {
    c.Call(*this, &CabinPlayerElevator::Construct);
}

void CabinPlayerElevator::Construct(GameSettings& settings, const std::vector<Floor*>& levelFloors,
                                    GameplayCamera& camera, DataStorer& data,
                                    ILockedElevatorPlaceCanvasFactory& badgeFactory, ISoundManager& sound,
                                    const std::vector<Character*>& characters) {
    TakeServices(settings, levelFloors, camera, data, badgeFactory, sound);
    _player = nullptr;
    // If several characters match, the last one is kept; StartGame later replaces him with the one
    // found on the first floor.
    for (Character* c : characters)
        if (CabinPlayer* p = AsPlayer(c)) _player = p;
}

// The player walks from the first floor into the cabin; once he stands there the cabin sets off
// for the starting floor and taps are heard.
void CabinPlayerElevator::StartGame(Floor* startingFloor) {
    startingFloor = StartingFloor(startingFloor, _kind);
    if (!startingFloor) return;
    Floor& first = *floors[0];
    // Completed up front, so a later stop here starts no visit and the level's check of all floors
    // does not wait for this one.
    first.Complete();
    std::vector<CharacterPlace*> busy = first.GetBusyPlaces();
    // Only the first occupied place is looked at, so the player has to be its occupant.
    CabinPlayer* player = busy.empty() ? nullptr : AsPlayer(busy.front()->Character);
    CharacterPlace* seat = GetFreePlace();
    if (!player || !seat || seat->Closed) {
        Engine::Log::Errorf(
            "{}::StartGame: {} on the first floor and a free open place in the cabin; the level does not "
            "start",
            _kind, _startNeeds);
        return;
    }
    _player = player;
    // He leaves the first floor for the cabin: one character, one place.
    busy.front()->SetCharacter(nullptr);
    seat->SetCharacter(_player);
    float walk = _player->MoveToPlace(*seat);
    // The cabin waits for as long as the walk lasts, so it does not leave without him;
    // IsStartPending reads this timer.
    _startTimer = GetWorld().Timers().Register(walk,
                                               [this, startingFloor] {
                                                   MoveTo(startingFloor);
                                                   if (inputHandler) inputHandler->SetEnabled(true);
                                               },
                                               {false, Engine::TimeKind::Game, this, nullptr});
}

void CabinPlayerElevator::MoveTo(Floor* floor) {
    // The lock holds during a visit and, after a lost one, until Revive clears it.
    if (_isLock || !floor) return;
    int index = IndexOf(floor);
    if (index < 0) {
        Engine::Log::Warningf("{}::MoveTo: the floor is not one of this elevator's floors", _kind);
        return;
    }
    // Both indices change before the trip ends, because Arrive reads its floor from
    // currentFloorIndex: going from floor 0 to floor 2 gives 0 and 2 while the cabin is still
    // moving.
    prevFloorIndex = currentFloorIndex;
    currentFloorIndex = index;
    StartTrip(*floor, [this] { Arrive(); });
    _isMoving = true;
    OnMoveStarted.Raise(this, ElevatorMoveEventArgs(floors[static_cast<size_t>(prevFloorIndex)], floor));
}

std::vector<CharacterPlace*> CabinPlayerElevator::VisitOrder(const Floor& floor,
                                                             const glm::vec3& cabinPosition) {
    std::vector<CharacterPlace*> places = floor.GetBusyPlaces();
    // Distances of 3, 1 and 3 give the order second, first, third.
    std::stable_sort(places.begin(), places.end(), [&](const CharacterPlace* a, const CharacterPlace* b) {
        return glm::distance(cabinPosition, a->Position()) < glm::distance(cabinPosition, b->Position());
    });
    return places;
}

void CabinPlayerElevator::Arrive() {
    if (soundManager) soundManager->PlaySound("ElevatorRing");
    _isMoving = false;
    Floor& floor = *floors[static_cast<size_t>(currentFloorIndex)];
    std::vector<CharacterPlace*> places = VisitOrder(floor, GetNode().Position());
    // Without a visit nothing here takes the lock, so the cabin can be sent on at once.
    if (places.empty() || floor.IsCompleted()) return;
    StartRoutine(Visit(std::move(places)));
}

void CabinPlayerElevator::CheckFloorCompletion(Floor& floor) {
    // Recorded before the checks, so one win is enough: if the rider beats the first of three
    // occupants and loses to the second, he is revived at this floor.
    _lastCompletedFloor = &floor;
    if (floor.IsCompleted()) return;
    // A single pending occupant keeps the floor open; empty places and occupants already dealt
    // with are passed over.
    for (CharacterPlace* p : floor.GetBusyPlaces())
        if (p->Character && IsPending(*p->Character)) return;
    floor.Complete();
}

void CabinPlayerElevator::PlaySuccessHaptic() {
    if (dataStorer && dataStorer->IsVibrationsOn()) GetWorld().GetHaptics().Play(Engine::HapticType::Success);
}

void CabinPlayerElevator::Revive() {
    if (!_player || floors.empty()) return;
    _player->Revive();
    _afterRevive = true;
    // A lost visit returns with the lock still set, so it has to be released here.
    _isLock = false;
    if (inputHandler) inputHandler->SetEnabled(true);
    if (!_elevatorPlaces.empty()) {
        // He is taken off whichever cabin place holds him before getting the first one, so that he
        // never occupies two.
        for (auto& p : _elevatorPlaces)
            if (p.Character == _player) p.SetCharacter(nullptr);
        CharacterPlace& seat = _elevatorPlaces[0];
        seat.SetCharacter(_player);
        _player->GetNode().SetLocalPosition(seat.LocalPosition);
    }
    if (!_lastCompletedFloor) _lastCompletedFloor = floors[0];
    // Only the height is taken from the floor; x and z stay as they are.
    glm::vec3 at = GetNode().LocalPosition();
    at.y = _lastCompletedFloor->GetNode().LocalPosition().y;
    GetNode().SetLocalPosition(at);
}

}  // namespace Halvex::Core
