#pragma once
// LevelStage: one level built from its record with the game's real composition (the application
// scope over memory stores, a small game scope with the gameplay camera and the level factory), in
// a World of its own, with no screens. The scenario runner, the content tool, the renderer's
// screenshots of single levels and tests use it. Owns the World and everything in it.

#include <cstdint>
#include <memory>

#include "game/flow/app/AppContent.h"

namespace Engine {
class World;
class Node;
}  // namespace Engine

namespace Halvex::Core {

class GameplayCamera;
class Level;
class LevelSettings;
class AppLifetimeScope;

class LevelStage {
public:
    explicit LevelStage(AppContent content, uint64_t seed = 1);
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    // Builds the level at the origin (destroying a level built before) and frames it with the camera.
    Level& Build(LevelSettings& settings);

    Engine::World& GetWorld() { return *_world; }
    GameplayCamera& Camera() { return *_camera; }
    const AppContent& Content() const { return _content; }
    AppLifetimeScope& AppScope() { return *_appScope; }

private:
    AppContent _content;
    std::unique_ptr<Engine::World> _world;
    struct Services;
    std::unique_ptr<Services> _services;
    AppLifetimeScope* _appScope = nullptr;
    GameplayCamera* _camera = nullptr;
    Engine::Node* _gameNode = nullptr;
    Level* _level = nullptr;
};

}  // namespace Halvex::Core
