/*
 * Keeps a bucket of instances per template name and marks each one free or in use. Get takes a
 * free instance or creates one, places it and activates it last; Release reverses this and parks
 * the node under the root. Instances can die outside the pool, so lookups prune records whose Ref
 * reads empty before using them. Records sit in vectors, so a pointer or reference to one holds
 * only until its bucket grows or is pruned.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

ObjectPool::ObjectPool(World& world, std::string rootName) : _world(world) {
    Node& root = world.CreateNode(std::move(rootName));
    root.SetKeepAcrossLoads(true);
    _root = root;
}

ObjectPool::~ObjectPool() {
    // The timer callbacks capture this pool, so none may fire after it is gone.
    for (auto& [name, bucket] : _buckets)
        for (auto& i : bucket.instances) i.pendingRelease.Cancel();
    // The World may already have freed the root (it is its owner); the Ref then reads empty.
    if (Node* root = _root.Get()) root->Destroy();
}

Node& ObjectPool::Root() const {
    Node* root = _root.Get();
    if (!root)
        throw std::logic_error(
            "ObjectPool: its root node was destroyed; the pool's root must live as long as "
            "the pool");
    return *root;
}

ObjectPool::Bucket& ObjectPool::BucketFor(const Prefab& prefab) {
    if (prefab.Name.empty())
        throw std::invalid_argument(
            "ObjectPool: a template needs a name; the pool tells templates apart by name");
    auto it = _buckets.find(prefab.Name);
    // The bucket keeps its own copy of the first prefab seen under this name; a later prefab with
    // the same name gets instances built by that first one.
    if (it == _buckets.end()) it = _buckets.emplace(prefab.Name, Bucket{prefab, {}}).first;
    std::erase_if(it->second.instances, [](const Instance& i) { return !i.node; });
    return it->second;
}

ObjectPool::Instance& ObjectPool::Create(Bucket& bucket) {
    Node& node = InstantiateInactive(_world, bucket.prefab, &Root());
    // The scale is recorded while the node is fresh, so Get can undo whatever a user of the
    // instance does to it. If Build throws, no record is added.
    bucket.instances.push_back(Instance{Ref<Node>(node), node.LocalScale(), false, {}});
    return bucket.instances.back();
}

void ObjectPool::Prefill(const Prefab& prefab, int count) {
    Bucket& bucket = BucketFor(prefab);
    // Instances in use do not count: with 3 free, 2 in use and a count of 5, 2 more are created.
    int free = static_cast<int>(std::count_if(bucket.instances.begin(), bucket.instances.end(),
                                              [](const Instance& i) { return !i.inUse; }));
    for (; free < count; ++free) Create(bucket);
}

Node& ObjectPool::Get(const Prefab& prefab, glm::vec3 worldPosition, glm::quat rotation, Node* parent) {
    Bucket& bucket = BucketFor(prefab);
    auto it = std::find_if(bucket.instances.begin(), bucket.instances.end(),
                           [](const Instance& i) { return !i.inUse; });
    Instance* instance = nullptr;
    if (it != bucket.instances.end()) {
        instance = &*it;
    } else {
        // Dead records were pruned by BucketFor and no free one was found, so the bucket's size is
        // the number in use.
        Log::Warningf("ObjectPool: no free '{}' ({} in use); creating one more. Prefill more of it",
                      prefab.Name, bucket.instances.size());
        instance = &Create(bucket);
    }
    instance->inUse = true;
    Node& node = *instance->node;
    // The parent comes first because the world position and rotation set below must hold under the
    // new parent.
    node.SetParent(parent ? parent : &Root(), false);
    node.SetLocalScale(instance->builtScale);
    node.SetPosition(worldPosition);
    node.SetRotation(rotation);
    // Last: OnEnable may reach the pool again, which can move `instance`.
    node.SetActive(true);
    return node;
}

ObjectPool::Instance* ObjectPool::Find(const Node& node) {
    for (auto& [name, bucket] : _buckets) {
        std::erase_if(bucket.instances, [](const Instance& i) { return !i.node; });
        for (auto& i : bucket.instances)
            if (i.node.Get() == &node) return &i;
    }
    return nullptr;
}

void ObjectPool::Release(Node& node) {
    if (node.IsDestroyed()) return;  // dying anyway; the pool has already forgotten it
    Instance* instance = Find(node);
    if (!instance) {
        Log::Warningf("ObjectPool: '{}' is not an instance of this pool; destroying it", node.Name());
        node.Destroy();
        return;
    }
    if (!instance->inUse) {
        Log::Warningf("ObjectPool: '{}' was released twice; the second release is ignored", node.Name());
        return;
    }
    // A timer left from this use could otherwise fire after the instance is handed out again and
    // take it from its new user.
    instance->pendingRelease.Cancel();
    instance->pendingRelease = {};
    instance->inUse = false;
    node.SetActive(false);
    node.SetParent(&Root(), false);
}

void ObjectPool::ReleaseAfter(Node& node, double seconds) {
    if (node.IsDestroyed()) return;
    Instance* instance = Find(node);
    // A node foreign to the pool is destroyed by Release right away, without waiting for the
    // delay.
    if (!instance || !instance->inUse) {
        Release(node);  // says what is wrong
        return;
    }
    // A repeated call replaces the earlier delay: 5 seconds followed by 2 releases the instance 2
    // seconds after the second call.
    instance->pendingRelease.Cancel();
    TimerOptions options;
    options.Owner = &node;  // the timer dies with the instance
    instance->pendingRelease = _world.Timers().Register(
        seconds,
        [this, ref = Ref<Node>(node)] {
            if (Node* n = ref.Get()) Release(*n);
        },
        std::move(options));
}

int ObjectPool::Count(const Prefab& prefab, bool inUse) const {
    // Looks the name up without creating a bucket, so an unknown template counts 0.
    auto it = _buckets.find(prefab.Name);
    if (it == _buckets.end()) return 0;
    return static_cast<int>(std::count_if(it->second.instances.begin(), it->second.instances.end(),
                                          [&](const Instance& i) { return i.node && i.inUse == inUse; }));
}

int ObjectPool::Available(const Prefab& prefab) const {
    return Count(prefab, false);
}
int ObjectPool::InUse(const Prefab& prefab) const {
    return Count(prefab, true);
}

}  // namespace Engine
