#pragma once
// ChestFigureBuilder: makes the node of one character of a chest level's template: the key bearer
// with his look and the key he carries, or a chest with its glow and its reward view. Stateless;
// the node belongs to the parent it is given.

#include "game/flow/content/LevelTemplate.h"

namespace Engine {
class Node;
}

namespace Halvex::Core {

class Character;
class GameSettings;

class ChestFigureBuilder {
public:
    static Character& Build(Engine::Node& parent, int index, const LevelTemplate::CharacterEntry& entry,
                            const GameSettings& gameSettings);
};

}  // namespace Halvex::Core
