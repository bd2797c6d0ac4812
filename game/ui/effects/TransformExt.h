#pragma once
// TransformExt: node tree helpers. Free functions; they own nothing.

#include <vector>

namespace Engine {
class Node;
}

namespace Halvex::Tools::TransformExt {

// Every descendant of `parent` (not itself), depth first in pre-order (tree order), inactive ones
// too, appended to `list`; returns `list`.
std::vector<Engine::Node*>& GetAllChildren(const Engine::Node& parent, std::vector<Engine::Node*>& list);
std::vector<Engine::Node*> GetAllChildren(const Engine::Node& parent);

}  // namespace Halvex::Tools::TransformExt
