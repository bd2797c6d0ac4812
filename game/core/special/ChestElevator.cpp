/*
 * Drives a chest level from the bearer's walk into the cabin to the last chest. StartGame seats
 * him and starts a timer, MoveTo begins a trip, Arrive sorts the floor's places, and the
 * OpenChests routine visits them. The routine holds _isLock, which makes MoveTo ignore calls, so
 * currentFloorIndex stays put while it waits. It ends either in OnFightCompleted or, with the lock
 * still held, in OnPlayerDie; Revive then releases the lock.
 */
#include "game/core/special/ChestElevator.h"

#include <algorithm>

#include "engine/app/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/Floor.h"
#include "game/core/board/ILockedElevatorPlaceCanvasFactory.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestPlayer.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/IEffectPool.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

void ChestElevator::Inject(Engine::Container& c) {
    c.Call(*this, &ChestElevator::Construct);
    // The effect pool is optional, so OpenChests checks it before use.
    _effects = c.TryResolve<IEffectPool>();
}

void ChestElevator::Construct(GameSettings& settings, const std::vector<Floor*>& levelFloors,
                              GameplayCamera& camera, DataStorer& data,
                              ILockedElevatorPlaceCanvasFactory& badgeFactory, ISoundManager& sound,
                              const std::vector<Character*>& characters) {
    gameSettings = &settings;
    floors = levelFloors;
    gameplayCamera = &camera;
    dataStorer = &data;
    lockedElevatorPlaceCanvasFactory = &badgeFactory;
    soundManager = &sound;
    inputHandler = GetNode().GetComponent<ElevatorInputHandler>();
    // Taps stay off until the timer in StartGame fires, or until Revive.
    if (inputHandler) inputHandler->SetEnabled(false);
    _player = nullptr;
    for (Character* c : characters)
        if (auto* p = dynamic_cast<ChestPlayer*>(c)) _player = p;
}

// The bearer walks from the first floor into the cabin; once he stands there the cabin sets off
// for the starting floor and taps are heard.
void ChestElevator::StartGame(Floor* startingFloor) {
    startingFloor = StartingFloor(startingFloor, "ChestElevator");
    if (!startingFloor) return;
    Floor& first = *floors[0];
    // The first floor holds the bearer, and CheckFloorCompletion runs only for a floor where a
    // chest was opened. Completing it here lets the level's test of all floors succeed.
    first.Complete();
    std::vector<CharacterPlace*> busy = first.GetBusyPlaces();
    ChestPlayer* player = busy.empty() ? nullptr : dynamic_cast<ChestPlayer*>(busy.front()->Character);
    CharacterPlace* seat = GetFreePlace();
    if (!player || !seat || seat->Closed) {
        Engine::Log::Error(
            "ChestElevator::StartGame: a chest level needs its key bearer on the first floor and a free "
            "open place in the cabin; the level does not start");
        return;
    }
    _player = player;
    busy.front()->SetCharacter(nullptr);
    seat->SetCharacter(_player);
    // The walk targets the seat's local position, so the seat has to take him first.
    float walk = _player->MoveToPlace(*seat);
    // The trip waits exactly as long as the walk. A walk of 4 units at speed 5 gives 0.8 s.
    _startTimer = GetWorld().Timers().Register(walk,
                                               [this, startingFloor] {
                                                   MoveTo(startingFloor);
                                                   if (inputHandler) inputHandler->SetEnabled(true);
                                               },
                                               {false, Engine::TimeKind::Game, this, nullptr});
}

void ChestElevator::MoveTo(Floor* floor) {
    if (_isLock || !floor) return;
    int index = IndexOf(floor);
    if (index < 0) {
        Engine::Log::Warning("ChestElevator::MoveTo: the floor is not one of this elevator's floors");
        return;
    }
    // Keep the old index before overwriting it: the event below reports both ends of the trip.
    prevFloorIndex = currentFloorIndex;
    currentFloorIndex = index;
    StartTrip(*floor, [this] { Arrive(); });
    _isMoving = true;
    OnMoveStarted.Raise(this, ElevatorMoveEventArgs(floors[static_cast<size_t>(prevFloorIndex)], floor));
}

std::vector<CharacterPlace*> ChestElevator::VisitOrder(const Floor& floor, const glm::vec3& cabinPosition) {
    std::vector<CharacterPlace*> places = floor.GetBusyPlaces();
    // Distances are measured once, from the cabin rather than from chest to chest, which fits a
    // bearer who returns to the cabin after each one. With the cabin at x = 0 and chests at 3, -1
    // and 2 on its level, the order is -1, 2, 3.
    std::stable_sort(places.begin(), places.end(), [&](const CharacterPlace* a, const CharacterPlace* b) {
        return glm::distance(cabinPosition, a->Position()) < glm::distance(cabinPosition, b->Position());
    });
    return places;
}

void ChestElevator::Arrive() {
    if (soundManager) soundManager->PlaySound("ElevatorRing");
    _isMoving = false;
    Floor& floor = *floors[static_cast<size_t>(currentFloorIndex)];
    std::vector<CharacterPlace*> places = VisitOrder(floor, GetNode().Position());
    // An empty or completed floor starts no routine, so such a stop raises no OnFightCompleted.
    if (places.empty() || floor.IsCompleted()) return;
    StartRoutine(OpenChests(std::move(places)));
}

// Visits the chests of `places` in order. A chest of the key's category opens and pays; its next
// key, if any, replaces the bearer's; a chest of another category kills him and ends the visit
// with the cabin locked until a revive. OnFightCompleted is raised once every chest was opened.
Engine::Routine ChestElevator::OpenChests(std::vector<CharacterPlace*> places) {
    _isLock = true;
    _isOpening = true;
    for (CharacterPlace* place : places) {
        Floor& floor = *floors[static_cast<size_t>(currentFloorIndex)];
        auto* chest = dynamic_cast<Chest*>(place->Character);
        // Chests opened before a revive stay open where they are; a later visit passes them by, so
        // no reward is paid twice and the key they handed over is not asked for again.
        if (!chest || chest->IsOpen() || !_player) continue;
        // Waits for the length of the run, since AssaultTo returns as soon as the tween is set up.
        co_await Engine::WaitSeconds(_player->AssaultTo(*place).Duration());

        // The key is compared afresh for each chest, so one handed over by the previous chest
        // already counts. If a Group1 chest hands over another key, the next chest must match that
        // new key, not Group1.
        if (_player->GetCategory() != chest->GetCategory()) {
            _player->Die();
            // _isLock stays set on purpose: a dead bearer must not be carried to another floor.
            _isOpening = false;
            OnPlayerDie.Raise(this);
            co_return;
        }
        _player->OpenChest(*chest);
        co_await Engine::WaitSeconds(kAfterOpen);

        if (chest->NextCategory() != Category::Unknown) _player->SetCategory(chest->NextCategory());
        // The floor has to be marked before OnFightCompleted is raised, because the level then
        // asks every floor whether it is completed.
        CheckFloorCompletion(floor);
        if (_effects && gameSettings)
            if (Engine::Node* fx = _effects->Get(gameSettings->LevelUpFX, _player->GetNode().Position(),
                                                 glm::quat(1, 0, 0, 0), nullptr)) {
                Engine::PlayParticles(*fx);
                _effects->ReleaseAfter(*fx, 3.0);
            }
        co_await Engine::WaitSeconds(kAfterNewKey);
        // He kept his cabin seat during the run, so walking to its local position brings him back
        // without changing places.
        if (!_elevatorPlaces.empty()) co_await Engine::WaitSeconds(_player->MoveToPlace(_elevatorPlaces[0]));
    }
    _isLock = false;
    _isOpening = false;
    OnFightCompleted.Raise(this);
    if (dataStorer && dataStorer->IsVibrationsOn()) GetWorld().GetHaptics().Play(Engine::HapticType::Success);
}

void ChestElevator::CheckFloorCompletion(Floor& floor) {
    // Recorded before the early returns, so a revive comes back to this floor even if some of its
    // chests are still closed.
    _lastCompletedFloor = &floor;
    if (floor.IsCompleted()) return;
    // Occupants that are not chests do not hold up completion.
    for (CharacterPlace* p : floor.GetBusyPlaces())
        if (auto* chest = dynamic_cast<Chest*>(p->Character); chest && !chest->IsOpen()) return;
    floor.Complete();
}

void ChestElevator::Revive() {
    if (!_player || floors.empty()) return;
    _player->Revive();
    _afterRevive = true;
    _isLock = false;
    if (inputHandler) inputHandler->SetEnabled(true);
    if (!_elevatorPlaces.empty()) {
        // Clear every cabin place that holds him before seating him again, so that he occupies
        // only one. Setting his local position then undoes the run to the wrong chest at once.
        for (auto& p : _elevatorPlaces)
            if (p.Character == _player) p.SetCharacter(nullptr);
        CharacterPlace& seat = _elevatorPlaces[0];
        seat.SetCharacter(_player);
        _player->GetNode().SetLocalPosition(seat.LocalPosition);
    }
    if (!_lastCompletedFloor) _lastCompletedFloor = floors[0];
    // Only the height changes. This relies on the cabin and the floors measuring local height from
    // the same base.
    glm::vec3 at = GetNode().LocalPosition();
    at.y = _lastCompletedFloor->GetNode().LocalPosition().y;
    GetNode().SetLocalPosition(at);
}

}  // namespace Halvex::Core
