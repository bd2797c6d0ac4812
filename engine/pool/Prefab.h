#pragma once
// Prefab: a node template. Build fills a fresh node (already named Name) with the template's
// components and children; Instantiate makes one instance. Ownership: a Prefab is a plain value
// held by content records or the composer; the instances it makes belong to their parent node
// (or to the World, for a root).
//
// Build runs while the new root is inactive, so no component sees OnEnable before the whole tree
// exists. Build must leave the root's own active flag alone (children may be made inactive);
// Instantiate activates the root afterwards, InstantiateInactive leaves it inactive for a caller
// that injects or places it first. An empty Build is a content error and throws.

#include <functional>
#include <string>

namespace Engine {

class Node;
class World;

struct Prefab {
    std::string Name;
    std::function<void(Node&)> Build;
};

// A new active instance under `parent`, or a new root of the World when parent is null.
Node& Instantiate(World& world, const Prefab& prefab, Node* parent = nullptr);
// The same, left inactive.
Node& InstantiateInactive(World& world, const Prefab& prefab, Node* parent = nullptr);

}  // namespace Engine
