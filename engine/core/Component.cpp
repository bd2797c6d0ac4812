/*
 * Turns enable, disable and destroy requests into callbacks and World bookkeeping. SetEnabled and
 * the owning node's activation walk both end in SetActiveState, which acts only on a change;
 * Destroy marks the component, stops its routines and tells the World, without calling OnDisable
 * or OnDestroy itself.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace Engine {

World& Component::GetWorld() const {
    return _node->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyPending && _node && _node->ActiveInHierarchy() && !_node->IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // A destroyed component gets its OnDisable (if live) at the end of the frame, not here.
    if (!IsDestroyed()) SetActiveState(_enabled && _node->ActiveInHierarchy());
}

void Component::SetActiveState(bool active) {
    if (active == _isLive) return;
    // Set before the callback, so an OnEnable that calls SetEnabled(false) already counts as live
    // and gets its OnDisable.
    _isLive = active;
    _node->GetWorld().MarkFrameListsDirty();
    if (active) {
        OnEnable();
    } else {
        StopAllRoutines();
        OnDisable();
    }
}

void Component::Destroy() {
    if (_destroyPending) return;
    _destroyPending = true;
    MarkDestroyed();
    StopAllRoutines();
    GetWorld().NoteDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (_node) GetWorld().Routines().StopAll(this);
}

}  // namespace Engine
