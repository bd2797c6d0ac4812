/*
 * Turns a sequence index or a level record into a live, active level. The index overload maps the
 * index to a catalogue entry and hands its record to the other overload, which builds the tree,
 * its scope and the injection in that order.
 */
#include "game/flow/content/LevelFactory.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/di/LifetimeScope.h"
#include "game/core/board/Level.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelScope.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/content/LevelTreeBuilder.h"

namespace Halvex::Core {

LevelFactory::LevelFactory(Engine::LifetimeScope& lifetimeScope, Engine::Container& resolver,
                           std::shared_ptr<LevelDatabase> levelDatabase, DataStorer& dataStorer,
                           GameSettings& gameSettings, GameplayCamera& gameplayCamera)
    : _lifetimeScope(lifetimeScope),
      _resolver(resolver),
      _levelDatabase(std::move(levelDatabase)),
      _dataStorer(dataStorer),
      _gameSettings(gameSettings),
      _gameplayCamera(gameplayCamera) {}

int LevelFactory::MapIndex(int index, int count) {
    if (count <= 0)
        throw std::out_of_range("LevelFactory: the catalogue is empty; give it at least one level");
    int r = index % count;
    // With 30 levels, index 94 gives 4 and index 95 gives 5 + 10 = 15. The result can pass the
    // end: with 100 levels, 95 gives 105, which GetLevelPtrByIndex wraps to 5.
    return index < 95 ? r : r + 10;
}

Level& LevelFactory::Create(int index) {
    if (!_levelDatabase) throw std::logic_error("LevelFactory: no catalogue was given for this sequence");
    int position = MapIndex(index, _levelDatabase->Count());
    return Create(*_levelDatabase->GetLevelPtrByIndex(position));
}

Level& LevelFactory::Create(LevelSettings& levelSettings) {
    Engine::Node& root = LevelTreeBuilder::Build(_lifetimeScope.GetNode(), levelSettings, _gameSettings);
    auto* scope = root.GetComponent<LevelScope>();
    // Registers this level's record in its own scope, so two levels alive together each resolve
    // their own settings.
    Engine::Container& container = scope->Build(&_lifetimeScope.Scope(), [&](Engine::Container& c) {
        c.RegisterInstance<LevelSettings>(levelSettings);
    });
    root.SetLocalPosition({0, 0, 0});
    // Injection comes before activation, so components already have their dependencies when the
    // tree is switched on.
    container.InjectTree(root);
    root.SetActive(true);
    auto* level = root.GetComponent<Level>();
    if (!level)
        throw std::runtime_error("LevelFactory: level '" + levelSettings.Name + "' has no Level component");
    // Set on every build, so CurrentLevel() gives the level built last, even one built in advance.
    _currentLevel = level;
    level->UpdateCharacterTemplates();
    return *level;
}

}  // namespace Halvex::Core
