#pragma once
// LevelTreeBuilder: turns a level template (plain data) into the level's node tree: the root with
// its LevelScope and Level, floors with parts, trigger boxes, visual pieces and places, elevators
// with their places, and the characters standing on them. Nothing is injected or activated here;
// the level factory does that. Stateless; the tree it builds belongs to the parent it is given.

#include <string>

namespace Engine {
class Node;
}

namespace Halvex::Core {

class GameSettings;
class LevelSettings;

class LevelTreeBuilder {
public:
    // Builds the tree under `parent`, inactive. Throws std::runtime_error for a level kind or a
    // character kind this build cannot make, naming the level.
    static Engine::Node& Build(Engine::Node& parent, const LevelSettings& settings,
                               const GameSettings& gameSettings);
};

}  // namespace Halvex::Core
