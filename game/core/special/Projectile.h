#pragma once
// Projectile: a shot in flight, named after its template so the renderer can draw it. A component
// on the shot's node, owned by it; the node is destroyed when the shot arrives.

#include <string>

#include "engine/core/Component.h"

namespace Halvex::Core {

class Projectile : public Engine::Component {
public:
    explicit Projectile(std::string prefab) : Prefab(std::move(prefab)) {}
    std::string Prefab;
};

}  // namespace Halvex::Core
