#include "game/core/special/TowerElevator.h"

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
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/Weapon.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

void TowerElevator::Inject(Engine::Container& c) {
    c.Call(*this, &TowerElevator::Construct);
}

void TowerElevator::Construct(GameSettings& settings, const std::vector<Floor*>& levelFloors,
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
    if (inputHandler) inputHandler->SetEnabled(false);
    _player = nullptr;
    for (Character* c : characters)
        if (auto* p = dynamic_cast<ArmedPlayer*>(c)) _player = p;
}

// The fighter walks from the first floor into the cabin; once he stands there the cabin sets off
// for the starting floor and taps are heard.
void TowerElevator::StartGame(Floor* startingFloor) {
    startingFloor = StartingFloor(startingFloor, "TowerElevator");
    if (!startingFloor) return;
    Floor& first = *floors[0];
    first.Complete();
    std::vector<CharacterPlace*> busy = first.GetBusyPlaces();
    ArmedPlayer* player = busy.empty() ? nullptr : dynamic_cast<ArmedPlayer*>(busy.front()->Character);
    CharacterPlace* seat = GetFreePlace();
    if (!player || !seat || seat->Closed) {
        Engine::Log::Error(
            "TowerElevator::StartGame: a tower level needs its armed player on the first floor and a free "
            "open place in the cabin; the level does not start");
        return;
    }
    _player = player;
    // He leaves the first floor for the cabin: one character, one place.
    busy.front()->SetCharacter(nullptr);
    seat->SetCharacter(_player);
    float walk = _player->MoveToPlace(*seat);
    _startTimer = GetWorld().Timers().Register(walk,
                                               [this, startingFloor] {
                                                   MoveTo(startingFloor);
                                                   if (inputHandler) inputHandler->SetEnabled(true);
                                               },
                                               {false, Engine::TimeKind::Game, this, nullptr});
}

void TowerElevator::MoveTo(Floor* floor) {
    if (_isLock || !floor) return;
    int index = IndexOf(floor);
    if (index < 0) {
        Engine::Log::Warning("TowerElevator::MoveTo: the floor is not one of this elevator's floors");
        return;
    }
    prevFloorIndex = currentFloorIndex;
    currentFloorIndex = index;
    StartTrip(*floor, [this] { Arrive(); });
    _isMoving = true;
    OnMoveStarted.Raise(this, ElevatorMoveEventArgs(floors[static_cast<size_t>(prevFloorIndex)], floor));
}

std::vector<CharacterPlace*> TowerElevator::FightOrder(const Floor& floor, const glm::vec3& cabinPosition) {
    std::vector<CharacterPlace*> places = floor.GetBusyPlaces();
    std::stable_sort(places.begin(), places.end(), [&](const CharacterPlace* a, const CharacterPlace* b) {
        return glm::distance(cabinPosition, a->Position()) < glm::distance(cabinPosition, b->Position());
    });
    return places;
}

void TowerElevator::Arrive() {
    if (soundManager) soundManager->PlaySound("ElevatorRing");
    _isMoving = false;
    Floor& floor = *floors[static_cast<size_t>(currentFloorIndex)];
    std::vector<CharacterPlace*> places = FightOrder(floor, GetNode().Position());
    if (places.empty() || floor.IsCompleted()) return;
    StartRoutine(Fight(std::move(places)));
}

// Fights the occupants of `places` in order. The side with the higher level wins; equal levels go
// to the player. The deciding weapon (the winner's) sets how the fight looks: a ranged one turns
// the player towards the enemy, a melee one makes him run up to it and walk back afterwards.
// A win adds the enemy's level to the player's and may complete the floor; a loss ends the fight
// with the cabin locked until a revive. OnFightCompleted is raised once the floor's fights are won.
Engine::Routine TowerElevator::Fight(std::vector<CharacterPlace*> places) {
    _isLock = true;
    _isFighting = true;
    for (CharacterPlace* place : places) {
        Floor& floor = *floors[static_cast<size_t>(currentFloorIndex)];
        auto* enemy = dynamic_cast<ArmedEnemy*>(place->Character);
        // Beaten enemies stay where they fell; a visit after a revive fights only those still
        // standing, so no level is gained twice. (The template check keeps anyone else off.)
        if (!enemy || enemy->IsDie() || !_player) continue;
        const bool loses = !PlayerWins(_player->Level(), enemy->Level());
        Weapon* deciding = loses ? enemy->GetWeapon() : _player->GetWeapon();
        const bool melee = !deciding || deciding->Type() == WeaponType::Melee;

        Engine::TweenHandle approach = melee ? _player->AssaultTo(*place) : _player->RotateTo(*place);
        co_await Engine::WaitSeconds(approach.Duration());

        if (loses) {
            enemy->Attack(*_player);
            co_await Engine::WaitSeconds(kEnemyStrikeToDeath);
            _player->Die();
            _isFighting = false;
            OnPlayerDie.Raise(this);
            co_return;
        }
        _player->Attack(*enemy);
        co_await Engine::WaitSeconds(kPlayerStrikeToKill);
        enemy->Die();
        _player->SetLevel(_player->Level() + enemy->Level());
        CheckFloorCompletion(floor);
        co_await Engine::WaitSeconds(kAfterKill);
        if (melee && !_elevatorPlaces.empty())
            co_await Engine::WaitSeconds(_player->MoveToPlace(_elevatorPlaces[0]));
    }
    _isLock = false;
    _isFighting = false;
    OnFightCompleted.Raise(this);
    if (dataStorer && dataStorer->IsVibrationsOn()) GetWorld().GetHaptics().Play(Engine::HapticType::Success);
}

void TowerElevator::CheckFloorCompletion(Floor& floor) {
    _lastCompletedFloor = &floor;
    if (floor.IsCompleted()) return;
    for (CharacterPlace* p : floor.GetBusyPlaces())
        if (auto* enemy = dynamic_cast<ArmedEnemy*>(p->Character); enemy && !enemy->IsDie()) return;
    floor.Complete();
}

void TowerElevator::Revive() {
    if (!_player || floors.empty()) return;
    _player->Revive();
    _afterRevive = true;
    _isLock = false;
    if (inputHandler) inputHandler->SetEnabled(true);
    if (!_elevatorPlaces.empty()) {
        for (auto& p : _elevatorPlaces)
            if (p.Character == _player) p.SetCharacter(nullptr);
        CharacterPlace& seat = _elevatorPlaces[0];
        seat.SetCharacter(_player);
        _player->GetNode().SetLocalPosition(seat.LocalPosition);
    }
    if (!_lastCompletedFloor) _lastCompletedFloor = floors[0];
    glm::vec3 at = GetNode().LocalPosition();
    at.y = _lastCompletedFloor->GetNode().LocalPosition().y;
    GetNode().SetLocalPosition(at);
}

}  // namespace Halvex::Core
