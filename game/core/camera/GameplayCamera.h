#pragma once
// GameplayCamera: frames the current level: one position per level from its size, the screen's
// aspect, the elevator's side and a few special cases, and four ways to get there. Its camera is the
// one touch rays start from. A component on the camera node, owned by it.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/LevelSequenceName.h"
#include "game/core/LevelType.h"
#include "game/core/board/ElevatorSide.h"

namespace Engine {
class Camera;
}

namespace Halvex::Core {

class DataStorer;
class GameSettings;
class Level;
class RaceEventStorer;

// Everything the framing rule reads, so it can be computed (and tested) without a scene.
struct CameraFraming {
    float ElevatorsWidth = 0;   // Level.GetSizeOfElevators().x
    float FirstFloorWidth = 0;  // Floors[0].GetSize().x
    glm::vec2 LevelSize{0};     // Level.GetLevelSize()
    float ScreenWidth = 1080;
    float ScreenHeight = 1920;
    int Floors = 0;
    LevelType Type = LevelType::Simple;
    LevelSequenceName Sequence = LevelSequenceName::Default;
    ElevatorSide Side = ElevatorSide::Left;
    float FirstElevatorWidth = 0;   // duel: Elevators[0] width
    float SecondElevatorWidth = 0;  // duel: Elevators[1] width
    bool RaceJoined = false;
    bool TowerTutorialPending = false;
    glm::vec3 LevelPosition{0};
};

glm::vec3 ComputeCameraPosition(const CameraFraming& f);

class GameplayCamera : public Engine::Component {
public:
    static constexpr float kFieldOfView = 15;

    void Inject(Engine::Container& c) override;
    void Initialize(GameSettings& gameSettings, DataStorer& dataStorer, RaceEventStorer& raceEventStorer);

    Engine::Camera* GetCamera() const { return _camera; }
    CameraFraming FramingOf(const Level& level) const;
    glm::vec3 GetCameraPosition(const Level& level) const;
    void LookAt(const Level& level);
    void ObserveView(const Level& level);
    void ZoomIn(const Level& level);
    void MoveTo(const Level& level, float speed, float delay, std::function<void()> callback);

private:
    Engine::Camera* _camera = nullptr;
    GameSettings* _settings = nullptr;
    DataStorer* _dataStorer = nullptr;
    RaceEventStorer* _raceEventStorer = nullptr;
    Engine::TweenHandle _move;
};

}  // namespace Halvex::Core
