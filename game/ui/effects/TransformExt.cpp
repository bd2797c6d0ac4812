/*
 * Flattens a node tree by recursion: each child is pushed before its own subtree is walked. The
 * list holds raw pointers borrowed from the tree's own child handles.
 */
#include "game/ui/effects/TransformExt.h"

#include "engine/core/Node.h"

namespace Halvex::Tools::TransformExt {

std::vector<Engine::Node*>& GetAllChildren(const Engine::Node& parent, std::vector<Engine::Node*>& list) {
    for (const auto& child : parent.Children()) {
        list.push_back(child.get());
        GetAllChildren(*child, list);
    }
    return list;
}

std::vector<Engine::Node*> GetAllChildren(const Engine::Node& parent) {
    std::vector<Engine::Node*> list;
    GetAllChildren(parent, list);
    return list;
}

}  // namespace Halvex::Tools::TransformExt
