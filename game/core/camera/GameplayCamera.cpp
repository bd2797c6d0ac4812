/*
 * Works out where the camera must stand to frame a level and moves its node there, at once or by a
 * tween. FramingOf gathers the level, screen and player state, ComputeCameraPosition turns that
 * into a position without touching the scene, and the movement methods get their target from both
 * through GetCameraPosition. They share one tween handle, so a new request first ends the move in
 * progress.
 */
#include "game/core/camera/GameplayCamera.h"

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

glm::vec3 ComputeCameraPosition(const CameraFraming& f) {
    const float a = f.ElevatorsWidth;
    const float b = f.FirstFloorWidth;
    const float W = f.LevelSize.x;
    const float H = f.LevelSize.y;
    const float r = f.ScreenHeight > 0 ? f.ScreenWidth / f.ScreenHeight : 1.0f;
    const bool tall = r <= 0.5f;

    float c = tall ? 8.4f : 6.9f;        // width factor
    float d = tall ? 0.5f : 0.35f;       // height offset
    float e = tall ? 5.4f : 5.1f;        // height factor
    const float t = tall ? 0.6f : 0.7f;  // shape threshold

    // Race and PvP tuning never add up, as they need different sequences. The race case replaces
    // the height factor but only raises the width factor.
    if (f.RaceJoined && f.Sequence == LevelSequenceName::Default) {
        c += 0.1f;
        e = r > 0.5f ? 5.2f : 5.5f;
        if (f.Floors >= 5) d = 1;
    }
    if (f.Sequence == LevelSequenceName::PvP && f.Floors >= 5) {
        c += 0.1f;
        // A negative offset lifts the camera: a level 10 high at y 0 gives 5 + 0.4 = 5.4.
        d = -0.4f;
        e += 0.1f;
    }

    float x0 = 0;
    if (f.Type == LevelType::Duel) {
        x0 = ((f.SecondElevatorWidth + 0.2f) - (f.FirstElevatorWidth + 0.2f)) * 0.5f;
    } else if (f.Side == ElevatorSide::Left || f.Side == ElevatorSide::Right) {
        x0 = (b - a) * 0.5f;
    }

    // Wide levels are fitted by width, narrow ones by height. On a 1080 by 1920 screen with no
    // special case, a 4 by 5 level has ratio 0.8, above 0.7, and gets 4 * 6.9 = 27.6; a 3 by 5
    // level has 0.6 and gets 5 * 5.1 = 25.5.
    const float distance = (H > 0 && W / H >= t) ? W * c : H * e;
    float y = H * 0.5f - d + f.LevelPosition.y;
    float z = -distance;
    // A pending tower tutorial wins over the tournament shift when a level meets both.
    if (f.TowerTutorialPending && f.Type == LevelType::Tower) {
        z = -14 - distance;
    } else if (f.Sequence == LevelSequenceName::Tournament && f.Floors >= 5) {
        y += 1.25f;
        z = -5 - distance;
    }
    return {x0 + f.LevelPosition.x, y, z};
}

void GameplayCamera::Inject(Engine::Container& c) {
    c.Call(*this, &GameplayCamera::Initialize);
}

void GameplayCamera::Initialize(GameSettings& gameSettings, DataStorer& dataStorer,
                                RaceEventStorer& raceEventStorer) {
    _camera = GetNode().GetComponent<Engine::Camera>();
    if (!_camera) _camera = &GetNode().AddComponent<Engine::Camera>();
    _settings = &gameSettings;
    _dataStorer = &dataStorer;
    _raceEventStorer = &raceEventStorer;
    // The distance factors above depend on this angle: with another one, the same distance would
    // show more or less of the level.
    _camera->FieldOfView = kFieldOfView;
}

CameraFraming GameplayCamera::FramingOf(const Level& level) const {
    CameraFraming f;
    f.ElevatorsWidth = level.GetSizeOfElevators().x;
    f.FirstFloorWidth = level.Floors.empty() ? 0.0f : level.Floors[0]->GetSize().x;
    f.LevelSize = level.GetLevelSize();
    const auto& screen = GetWorld().GetScreen();
    f.ScreenWidth = static_cast<float>(screen.Width());
    f.ScreenHeight = static_cast<float>(screen.Height());
    // Without settings the struct's defaults stay: a simple level in the default sequence with its
    // elevator on the left.
    if (level.Settings) {
        f.Floors = level.Settings->Floors;
        f.Type = level.Settings->Type;
        f.Sequence = level.Settings->Sequence;
        f.Side = level.Settings->ElevatorSide;
    }
    if (!level.Elevators.empty()) f.FirstElevatorWidth = level.Elevators[0]->Width();
    if (level.Elevators.size() > 1) f.SecondElevatorWidth = level.Elevators[1]->Width();
    f.RaceJoined = _raceEventStorer && _raceEventStorer->PlayedJoined();
    f.TowerTutorialPending = _dataStorer && _dataStorer->IsShowTowerTutorial();
    f.LevelPosition = level.GetNode().Position();
    return f;
}

glm::vec3 GameplayCamera::GetCameraPosition(const Level& level) const {
    return ComputeCameraPosition(FramingOf(level));
}

void GameplayCamera::LookAt(const Level& level) {
    _move.Kill(false);
    GetNode().SetPosition(GetCameraPosition(level));
}

void GameplayCamera::ObserveView(const Level& level) {
    _move.Kill(false);
    GetNode().SetPosition(GetCameraPosition(level) - glm::vec3(0, 0, 40));
}

void GameplayCamera::ZoomIn(const Level& level) {
    _move.Kill(false);
    _move = GetWorld().Tweens().Move(GetNode(), GetCameraPosition(level), 0.5f);
    _move.SetEase(Engine::Ease::OutSine);
}

void GameplayCamera::MoveTo(const Level& level, float speed, float delay, std::function<void()> callback) {
    _move.Kill(false);
    glm::vec3 target = GetCameraPosition(level);
    float distance = glm::distance(GetNode().Position(), target);
    // Measured now, before the delay: 12 units at speed 6 take 2 s. A speed of zero or less gives
    // a zero duration instead of a division by zero.
    float duration = speed > 0 ? distance / speed : 0.0f;
    _move = GetWorld().Tweens().Move(GetNode(), target, duration);
    _move.SetDelay(delay).OnComplete(std::move(callback));
}

}  // namespace Halvex::Core
