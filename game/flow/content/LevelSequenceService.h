#pragma once
// LevelSequenceService: the base of the sequence services: it builds the level being played and the
// one after it, and moves on. Owned by the game scope (rebuilt with every gameplay scene load); the
// levels it builds are children of the game scope's node and die with it.

#include <memory>

namespace Halvex::Core {

class ILevelIndex;
class Level;
class LevelDatabase;
class LevelFactory;

class LevelSequenceService {
public:
    LevelSequenceService(std::shared_ptr<LevelDatabase> database, LevelFactory& factory,
                         ILevelIndex& levelIndex)
        : database(std::move(database)), factory(factory), levelIndex(levelIndex) {}
    virtual ~LevelSequenceService() = default;

    // Builds the levels for the current position.
    virtual void Create() {}
    // Advances to the next level (after the index has been advanced).
    virtual void Shift() {}
    // Destroys a level's root node, and with it its scope.
    void DestroyLevel(Level* level);

    Level* CurrentLevel = nullptr;
    Level* NextLevel = nullptr;

protected:
    std::shared_ptr<LevelDatabase> database;
    LevelFactory& factory;
    ILevelIndex& levelIndex;
};

}  // namespace Halvex::Core
