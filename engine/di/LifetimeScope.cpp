/*
 * Builds a node's container once, fills it and disposes it on destruction; the held pointer
 * doubles as the built flag.
 */
#include "engine/di/LifetimeScope.h"

#include <stdexcept>

#include "engine/core/Node.h"

namespace Engine {

Container& LifetimeScope::Build(Container* parent, const std::function<void(Container&)>& extra) {
    if (_scope)
        throw std::logic_error("LifetimeScope '" + GetNode().Name() +
                               "' is already built; build a scope once");
    _scope = parent ? parent->CreateChild(GetNode().Name()) : std::make_unique<Container>(GetNode().Name());
    // _scope is already set, so an override may call Scope() here; extra runs afterwards, on top
    // of these registrations.
    Configure(*_scope);
    if (extra) extra(*_scope);
    return *_scope;
}

Container& LifetimeScope::Scope() const {
    if (!_scope)
        throw std::logic_error("LifetimeScope '" + GetNode().Name() + "' has no scope yet; call Build first");
    return *_scope;
}

void LifetimeScope::OnDestroy() {
    if (_scope) _scope->Dispose();
}

}  // namespace Engine
