/*
 * Records the effect's name, then makes a real node for it under the given parent, or in the world
 * when parent is null.
 */
#include "support/Recorders.h"

#include "engine/core/World.h"

namespace Liftwell::Testing {

Engine::Node* RecordingEffects::Get(const std::string& effect, const glm::vec3& position, const glm::quat&,
                                    Engine::Node* parent) {
    Requested.push_back(effect);
    Engine::Node& n = parent ? parent->AddChild(effect) : _world.CreateNode(effect);
    n.SetPosition(position);
    return &n;
}

}  // namespace Liftwell::Testing
