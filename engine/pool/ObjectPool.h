#pragma once
// ObjectPool: pre-made instances of effect templates, handed out and taken back instead of being
// created and destroyed during play. Owned by whoever composes the application (it needs the
// World to outlive its last call). Its root node "[ObjectPool]" is a World root kept across scene
// loads and owns the free instances (inactive) and the instances in use that were given no parent.
//
// Templates are told apart by Prefab::Name. The pool holds its instances through Ref<Node>: an
// instance in use under a scene node dies with that node (a scene load, a destroyed level), and
// the pool forgets it instead of dangling; the next Get makes a replacement if it runs dry.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/pool/Prefab.h"
#include "engine/time/TimerService.h"

namespace Engine {

class Node;
class World;

class ObjectPool {
public:
    explicit ObjectPool(World& world, std::string rootName = "[ObjectPool]");
    // Cancels pending ReleaseAfter timers and destroys the pool's root (with the free instances).
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    Node& Root() const;

    // Makes sure at least `count` instances of the template are free, creating the missing ones now
    // (inactive, under the pool's root).
    void Prefill(const Prefab& prefab, int count);

    // A free instance, moved under `parent` (null: stays under the pool's root) at the given world
    // position and rotation with the template's own local scale, then activated. When none is free,
    // logs a warning and creates one more.
    Node& Get(const Prefab& prefab, glm::vec3 worldPosition, glm::quat rotation, Node* parent = nullptr);

    // Deactivates the instance and moves it back under the pool's root. Releasing a node that is not
    // one of the pool's instances logs a warning and destroys it; releasing a free one again only
    // warns. A pending ReleaseAfter of the instance is cancelled.
    void Release(Node& node);
    // Releases the instance after `seconds` of game time, unless it is released (and perhaps handed
    // out again) or dies before then.
    void ReleaseAfter(Node& node, double seconds);

    // Counts for tests and diagnostics; instances that died are not counted.
    int Available(const Prefab& prefab) const;
    int InUse(const Prefab& prefab) const;

private:
    struct Instance {
        Ref<Node> node;
        glm::vec3 builtScale{1};
        bool inUse = false;
        TimerHandle pendingRelease;
    };
    struct Bucket {
        Prefab prefab;
        std::vector<Instance> instances;  // in creation order; dead ones pruned as they are met
    };

    Bucket& BucketFor(const Prefab& prefab);
    Instance& Create(Bucket& bucket);
    // The instance record of `node`, or null; prunes dead instances on the way.
    Instance* Find(const Node& node);
    int Count(const Prefab& prefab, bool inUse) const;

    World& _world;
    Ref<Node> _root;
    std::unordered_map<std::string, Bucket> _buckets;
};

}  // namespace Engine
