#pragma once
// EffectPool: the game's pooled particle effects: one Engine::ObjectPool pre-filled from the
// EffectLibrary at start-up, handing instances out by effect name. Owned by the application scope
// (its pool root is kept across scene loads).

#include <map>
#include <memory>
#include <string>

#include "engine/pool/ObjectPool.h"
#include "game/flow/services/effects/EffectLibrary.h"
#include "game/flow/services/effects/IEffectPool.h"

namespace Halvex::Core {

class EffectPool : public IEffectPool {
public:
    EffectPool(Engine::World& world, EffectLibrary library);

    // Pre-creates every effect's instances (as many as its Prefill says).
    void Prefill();

    Engine::Node* Get(const std::string& effect, const glm::vec3& position, const glm::quat& rotation,
                      Engine::Node* parent = nullptr) override;
    void Release(Engine::Node& instance) override { _pool.Release(instance); }
    void ReleaseAfter(Engine::Node& instance, double seconds) override {
        _pool.ReleaseAfter(instance, seconds);
    }

    Engine::ObjectPool& Pool() { return _pool; }
    // Instances of `effect` handed out and not yet back (0 for an unknown name).
    int InUse(const std::string& effect) const {
        auto it = _prefabs.find(effect);
        return it == _prefabs.end() ? 0 : _pool.InUse(it->second);
    }
    const EffectLibrary& Library() const { return _library; }

private:
    Engine::ObjectPool _pool;
    EffectLibrary _library;
    std::map<std::string, Engine::Prefab> _prefabs;
};

}  // namespace Halvex::Core
