#pragma once
// Component: behaviour attached to a node. Owned by its node.
//
// Lifecycle contract (tested in tests/engine/core/LifecycleTest.cpp):
//  - OnEnable when it becomes active-and-enabled (added to an active node, its node or an ancestor
//    activated, or SetEnabled(true)); OnDisable when it stops being so. Activation walks the subtree
//    in tree order (parents before children) for both.
//  - Start once, in the Start/Update phase of the first frame in which it is active-and-enabled,
//    right before its first Update. A component that is disabled before that frame waits.
//  - Update each frame, LateUpdate after the tweens; both only while active-and-enabled. The World
//    keeps the components it calls in lists (see World.h): one that does not override Update or
//    LateUpdate costs the frame nothing after its first frame.
//  - Destroy (of the component or its node) marks at once: no more Update, searches skip it. At the
//    end of the frame it gets OnDisable (if it was active-and-enabled) and then OnDestroy, and is
//    freed. Routines owned by a component stop on OnDisable and on destroy.
//  - OnApplicationFocus(bool) reaches every active-and-enabled component in tree order.
//  - Callbacks may edit the tree: add, destroy, move or (de)activate nodes and components, their
//    own node and its parents too.
//    Added: a component added to a node that is active in the hierarchy gets OnEnable at once, in
//    the middle of an activation walk too (the walk does not repeat it); one added during
//    Start/Update or LateUpdate has its Start and first Update next frame. A component or child added
//    to a destroyed node (say, from its OnDestroy), or a node moved under one, is destroyed with it:
//    no OnEnable, and OnDestroy in the same end-of-frame step.
//    Destroyed: no more callbacks from a walk or the frame (no OnEnable, OnDisable, Start, Update,
//    LateUpdate or focus) until the end of the frame, which gives OnDisable (if it was live) and
//    OnDestroy in tree order, then again for whatever those destroyed; nothing is freed before the
//    last of them has run.
//    Deactivated mid-walk: when a callback deactivates its own node or a parent, the rest of the walk
//    follows the new state, so nothing under a node that went inactive is enabled.
//  - Inject(container) is called by the dependency-injection container (see di/Container.h).

#include "engine/core/Object.h"

namespace Engine {

class Node;
class World;
class Container;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    ~Component() override = default;

    Node& GetNode() const { return *_node; }
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Marks this component destroyed; freed at the end of the frame.
    void Destroy();

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    virtual void Inject(Container&) {}

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The defaults note that the type has no such step, so the World drops it from its lists.
    // An override must not call these.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}

private:
    friend class Node;
    friend class World;

    void SetActiveState(bool active);  // called by the node when active-and-enabled changes

    Node* _node = nullptr;
    bool _enabled = true;
    bool _isLive = false;  // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _destroyPending = false;
    bool _destroyNotified = false;  // OnDestroy ran
    bool _noUpdate = false;         // its type keeps the default Update (learnt at the first call)
    bool _noLateUpdate = false;     // likewise for LateUpdate
};

}  // namespace Engine
