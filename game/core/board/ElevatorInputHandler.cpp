/*
 * Turns a click on the screen into an order for the elevator on the same node. While enabled it
 * listens to InputManager's events; a click becomes a ray from the gameplay camera, and the Floor
 * found from the node it hits goes to Elevator::MoveTo. Clicks have no effect until Initialize has
 * supplied the camera.
 */
#include "game/core/board/ElevatorInputHandler.h"

#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/board/InputManager.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::Core {

void ElevatorInputHandler::Inject(Engine::Container& c) {
    c.Call(*this, &ElevatorInputHandler::Initialize);
}

void ElevatorInputHandler::Initialize(GameSettings& gameSettings, GameplayCamera& gameplayCamera) {
    _gameSettings = &gameSettings;
    _gameplayCamera = &gameplayCamera;
}

void ElevatorInputHandler::OnEnable() {
    _elevator = GetNode().GetComponent<Elevator>();
    _down = InputManager::OnPointerDown.Connect([](const InputEventArgs&) {});
    _up = InputManager::OnPointerUp.Connect([](const InputEventArgs&) {});
    _click = InputManager::OnClick.Connect([this](const InputEventArgs& args) { OnClick(args); });
}

void ElevatorInputHandler::OnDisable() {
    // The events outlive this component and the click listener captures this, so the subscriptions
    // have to end here.
    _down.Reset();
    _up.Reset();
    _click.Reset();
}

void ElevatorInputHandler::OnClick(const InputEventArgs& args) {
    if (!_elevator || !_gameplayCamera || !_gameplayCamera->GetCamera()) return;
    Engine::Ray ray = _gameplayCamera->GetCamera()->ScreenPointToRay(args.ScreenPosition);
    auto& physics = GetWorld().GetPhysics();
    auto hit = physics.Raycast(ray, kRayLength, physics.LayerBit(kRaycastLayer));
    if (!hit) return;
    _elevator->MoveTo(hit->HitNode->GetComponentInParent<Floor>());
}

}  // namespace Halvex::Core
