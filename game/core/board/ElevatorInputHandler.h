#pragma once
// ElevatorInputHandler: sends the elevator on its node to the floor the player taps (a ray from the
// gameplay camera against the floors' trigger boxes on the "Raycast" layer). A component next to an
// elevator, owned by its node; disabled by the elevator until the level starts.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/board/InputEventArgs.h"

namespace Halvex::Core {

class Elevator;
class GameSettings;
class GameplayCamera;

class ElevatorInputHandler : public Engine::Component {
public:
    static constexpr float kRayLength = 1000;
    static inline const char* kRaycastLayer = "Raycast";

    void Inject(Engine::Container& c) override;
    void Initialize(GameSettings& gameSettings, GameplayCamera& gameplayCamera);

    void OnEnable() override;
    void OnDisable() override;

    // The tap itself (the input manager's click).
    void OnClick(const InputEventArgs& args);

private:
    Elevator* _elevator = nullptr;
    glm::vec2 _startedDragPosition{0};
    GameSettings* _gameSettings = nullptr;
    GameplayCamera* _gameplayCamera = nullptr;
    Engine::Subscription _down, _up, _click;
};

}  // namespace Halvex::Core
