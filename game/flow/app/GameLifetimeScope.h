#pragma once
// GameLifetimeScope: the game scope of one load of the gameplay scene, a child of the application
// scope: the session (GameManager), the backdrop, the gameplay camera, the level index, the active
// sequence's catalogue, the level factory and the sequence service. A component on the gameplay
// scene's root, owned by it; the scope ends with the scene.

#include "engine/di/LifetimeScope.h"

namespace Halvex::Core {

class Background;
class GameManager;
class GameplayCamera;

class GameLifetimeScope : public Engine::LifetimeScope {
public:
    // The scene's own components the scope hands out (set by the scene builder before Build).
    void SetSceneObjects(GameplayCamera& mainCamera, Background& background, GameManager& gameManager) {
        _mainCamera = &mainCamera;
        _background = &background;
        _gameManager = &gameManager;
    }

protected:
    void Configure(Engine::Container& scope) override;

private:
    GameplayCamera* _mainCamera = nullptr;
    Background* _background = nullptr;
    GameManager* _gameManager = nullptr;
};

}  // namespace Halvex::Core
