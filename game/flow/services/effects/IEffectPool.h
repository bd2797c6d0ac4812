#pragma once
// IEffectPool: hands out pre-created instances of the game's effect templates (floor completed,
// level up, hit) by template name, and takes them back. Implemented over Engine::ObjectPool;
// owned by the application scope.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class Node;
}

namespace Halvex::Core {

class IEffectPool {
public:
    virtual ~IEffectPool() = default;
    // An active instance of the named effect at a world pose, under `parent` if given; null when the
    // game has no effect of that name (logged).
    virtual Engine::Node* Get(const std::string& effect, const glm::vec3& position, const glm::quat& rotation,
                              Engine::Node* parent = nullptr) = 0;
    virtual void Release(Engine::Node& instance) = 0;
    virtual void ReleaseAfter(Engine::Node& instance, double seconds) = 0;
};

}  // namespace Halvex::Core
