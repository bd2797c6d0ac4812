#pragma once
// LevelFactory: builds live levels from the catalogue of the current sequence: the template's node
// tree under the game scope's node, its own level scope (a child of the game scope), injection,
// activation, and the player's skin. One per game scope (a singleton there), owned by it.

#include <memory>

namespace Engine {
class Container;
class LifetimeScope;
}  // namespace Engine

namespace Halvex::Core {

class DataStorer;
class GameSettings;
class GameplayCamera;
class Level;
class LevelDatabase;
class LevelSettings;

class LevelFactory {
public:
    LevelFactory(Engine::LifetimeScope& lifetimeScope, Engine::Container& resolver,
                 std::shared_ptr<LevelDatabase> levelDatabase, DataStorer& dataStorer,
                 GameSettings& gameSettings, GameplayCamera& gameplayCamera);

    // The level of a record (a fixed level, such as a tutorial level).
    Level& Create(LevelSettings& levelSettings);
    // The level at a sequence index: plain wrap-round below 95, then an offset of 10.
    Level& Create(int index);
    Level* CurrentLevel() const { return _currentLevel; }

    // The catalogue position that Create(index) builds.
    static int MapIndex(int index, int count);

private:
    Engine::LifetimeScope& _lifetimeScope;
    Engine::Container& _resolver;
    std::shared_ptr<LevelDatabase> _levelDatabase;
    DataStorer& _dataStorer;
    GameSettings& _gameSettings;
    GameplayCamera& _gameplayCamera;
    Level* _currentLevel = nullptr;
};

}  // namespace Halvex::Core
