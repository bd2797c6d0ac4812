#pragma once
// LifetimeScope: a component that gives its node a dependency-injection scope (the game scope on
// the gameplay scene, a level scope on a level's root). Owned by its node; it owns its Container
// and disposes it when the component is destroyed, so a scope ends with its node.
// Game scopes derive from it and override Configure with their registrations.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace Engine {

class LifetimeScope : public Component {
public:
    // Creates the scope — a child of `parent`, or a root scope when parent is null — named after the
    // node, runs Configure, then `extra` (an extra installation step, such as registering the level's
    // settings record). Building twice is an error. Injecting the node's tree is the caller's next
    // step (Container::InjectTree), so the order of composition stays visible where it is done.
    Container& Build(Container* parent, const std::function<void(Container&)>& extra = {});
    bool IsBuilt() const { return _scope != nullptr; }
    // The scope; throws when Build has not run.
    Container& Scope() const;

protected:
    virtual void Configure(Container&) {}
    // Disposes the scope. An override must call LifetimeScope::OnDestroy.
    void OnDestroy() override;

private:
    std::unique_ptr<Container> _scope;
};

}  // namespace Engine
