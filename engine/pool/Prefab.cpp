/*
 * Turns a template into a node by creating it, deactivating it and only then running Build, so the
 * content is added under an inactive root. Instantiate adds just the final activation.
 */
#include "engine/pool/Prefab.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

Node& InstantiateInactive(World& world, const Prefab& prefab, Node* parent) {
    if (!prefab.Build)
        throw std::invalid_argument("Instantiate: the template '" + prefab.Name +
                                    "' has no Build function; give the template its content");
    Node& node = parent ? parent->AddChild(prefab.Name) : world.CreateNode(prefab.Name);
    node.SetActive(false);
    try {
        prefab.Build(node);
    } catch (...) {
        // A half-filled node is not left under its parent, and the caller still gets the
        // exception.
        node.Destroy();
        throw;
    }
    return node;
}

Node& Instantiate(World& world, const Prefab& prefab, Node* parent) {
    Node& node = InstantiateInactive(world, prefab, parent);
    node.SetActive(true);
    return node;
}

}  // namespace Engine
