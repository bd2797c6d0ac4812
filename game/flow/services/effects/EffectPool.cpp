/*
 * Builds one prefab per effect up front, then serves requests by looking the name up and passing
 * its prefab to the object pool.
 */
#include "game/flow/services/effects/EffectPool.h"

#include "engine/core/Log.h"

namespace Halvex::Core {

EffectPool::EffectPool(Engine::World& world, EffectLibrary library)
    : _pool(world, "[Effects]"), _library(std::move(library)) {
    // Reads the _library member because the parameter of similar name has already been moved from.
    // Prefill relies on this loop covering every effect, as its at() would throw otherwise.
    for (auto& [name, def] : _library.Effects()) _prefabs.emplace(name, _library.MakePrefab(def));
}

void EffectPool::Prefill() {
    for (auto& [name, def] : _library.Effects()) _pool.Prefill(_prefabs.at(name), def.Prefill);
}

Engine::Node* EffectPool::Get(const std::string& effect, const glm::vec3& position, const glm::quat& rotation,
                              Engine::Node* parent) {
    auto it = _prefabs.find(effect);
    if (it == _prefabs.end()) {
        Engine::Log::Warningf("EffectPool: no effect named '{}' in content/effects/effects.json", effect);
        return nullptr;
    }
    return &_pool.Get(it->second, position, rotation, parent);
}

}  // namespace Halvex::Core
