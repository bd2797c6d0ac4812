#pragma once
// CharacterView: the visible model of a character: the name of its view template (a look of the
// skin catalogue the renderer draws: shape, colours, symbol). A component on the view node, a child
// of the character node; owned by that node. The model's Animator sits on the same node.

#include <string>

#include "engine/core/Component.h"

namespace Halvex::Core {

class CharacterView : public Engine::Component {
public:
    explicit CharacterView(std::string prefab) : Prefab(std::move(prefab)) {}
    std::string Prefab;
};

}  // namespace Halvex::Core
