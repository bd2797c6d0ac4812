/*
 * Resolves services by walking up a tree of scopes, making objects on demand and releasing them in
 * a fixed order. A lookup finds the nearest binding, whose registration says whether to hand out a
 * cached object or run a factory. Factories may resolve further services from the scope they
 * receive, so resolution recurses, and a construction stack shared by the whole tree catches
 * cycles. What a scope makes is recorded as it is finished, and disposal walks that record
 * backwards. Prefab instantiation builds on this: create inactive, inject, then activate.
 */
#include "engine/di/Container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/pool/Prefab.h"

namespace Engine {

namespace detail {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the result with malloc, so it is copied into a string and released
    // with free, not delete. On failure the raw type name is used, and free accepts the null
    // pointer.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : type.name();
    std::free(readable);
    return name;
}

const char* ToString(Lifetime lifetime) {
    switch (lifetime) {
        case Lifetime::Instance:
            return "instance";
        case Lifetime::Singleton:
            return "singleton";
        case Lifetime::Scoped:
            return "scoped";
        case Lifetime::Transient:
            return "transient";
    }
    return "?";
}

}  // namespace detail

// The objects under construction right now, outermost first, across the whole tree of scopes
// (a scoped object made in a child may need a singleton of the parent, which needs…).
struct Container::ResolutionState {
    // Registration and scope together identify a construction; the name serves only the messages.
    struct Frame {
        const detail::Registration* registration;
        const Container* scope;  // where the object is being made; null for transients
        std::string serviceName;
    };
    std::vector<Frame> constructing;

    std::string Chain() const {
        std::string chain;
        for (auto& f : constructing) {
            if (!chain.empty()) chain += " -> ";
            chain += f.serviceName;
        }
        return chain;
    }
};

Container::Container(std::string name)
    : Container(std::move(name), nullptr, std::make_shared<ResolutionState>()) {}

Container::Container(std::string name, Container* parent, std::shared_ptr<ResolutionState> state)
    : _name(std::move(name)), _parent(parent), _state(std::move(state)) {}

Container::~Container() {
    Dispose();
}

std::string Container::Path() const {
    // A scope "Level" under "Game" under the root "App" gives "App/Game/Level". After disposal the
    // parent link is gone, so only the scope's own name is left.
    return _parent ? _parent->Path() + "/" + _name : _name;
}

std::string Container::Where() const {
    return "Container '" + Path() + "': ";
}

void Container::ThrowIfDisposed(const std::string& what) const {
    if (_disposed)
        throw std::runtime_error("Container '" + _name + "' is disposed: cannot " + what +
                                 "; use a scope that is still alive");
}

std::unique_ptr<Container> Container::CreateChild(std::string name) {
    ThrowIfDisposed("create the child scope '" + name + "'");
    // The parent keeps only a raw pointer. It stays valid because the child's destructor runs
    // Dispose, which takes the child out of this list.
    auto child = std::unique_ptr<Container>(new Container(std::move(name), this, _state));
    _children.push_back(child.get());
    return child;
}

void Container::Dispose() {
    if (_disposed) return;
    // Set before anything is released, so a destructor that calls back into this scope gets an
    // exception when it resolves or registers, and a nested Dispose returns at once. The loop
    // below ends because each child erases itself from _children.
    _disposed = true;
    // Inner scopes end first: their objects may use ours.
    while (!_children.empty()) _children.back()->Dispose();
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    }
    // Drop the caches so that _owned holds the last reference, then release in reverse creation order.
    for (auto& r : _registrations)
        if (r->lifetime == detail::Lifetime::Singleton) r->instance = {};
    _scoped.clear();
    while (!_owned.empty()) {
        // The entry leaves the vector before its destructor runs, so code called from that
        // destructor never meets a half-destroyed element.
        auto last = std::move(_owned.back());
        _owned.pop_back();
        last.reset();
    }
    // Bindings share ownership of the registrations. They go first so that the loop below decides
    // the order in which registered instances are released.
    _bindings.clear();
    while (!_registrations.empty()) {
        auto last = std::move(_registrations.back());
        _registrations.pop_back();
        last.reset();
    }
}

std::shared_ptr<detail::Registration> Container::AddRegistration(detail::Lifetime lifetime,
                                                                 std::string implName,
                                                                 std::function<detail::Made(Container&)> make,
                                                                 detail::Made instance) {
    ThrowIfDisposed("register " + implName);
    auto r = std::make_shared<detail::Registration>();
    r->lifetime = lifetime;
    r->implName = std::move(implName);
    r->factory = std::move(make);
    r->instance = std::move(instance);
    r->owner = this;
    _registrations.push_back(r);
    return r;
}

void Container::Bind(const detail::TypeKey& key, detail::Binding binding) {
    auto [it, added] = _bindings.try_emplace(key, binding);
    if (!added)
        throw std::logic_error(Where() + "'" + binding.serviceName +
                               "' is registered twice in this scope; register it once, or register the "
                               "override in a child scope");
}

const detail::Binding* Container::FindBinding(const detail::TypeKey& key) const {
    for (const Container* scope = this; scope; scope = scope->_parent) {
        // The nearest scope wins, which is how a child's registration hides the parent's.
        auto it = scope->_bindings.find(key);
        if (it != scope->_bindings.end()) return &it->second;
    }
    return nullptr;
}

std::shared_ptr<void> Container::ResolveVoid(const detail::TypeKey& key, std::string (*typeName)(),
                                             bool keepTransient, bool required) {
    // The flag is tested here first so that the type name is built only when there is an error to
    // report.
    if (_disposed) ThrowIfDisposed("resolve " + typeName());
    const detail::Binding* binding = FindBinding(key);
    if (!binding) {
        if (!required) return nullptr;
        std::string name = typeName();
        std::string message =
            Where() + "no registration for '" + name +
            "'. Register it in this scope or a parent (RegisterInstance, RegisterSingleton, "
            "RegisterScoped or RegisterTransient<" +
            name + ">)";
        if (!_state->constructing.empty()) message += "; needed while constructing " + _state->Chain();
        throw std::runtime_error(message);
    }
    // A factory may register into a scope and move the binding table: what a construction needs
    // afterwards is copied first. Handing out an object already made needs no copies.
    std::shared_ptr<detail::Registration> keep;
    // serviceName below points into the binding until a factory runs, then at this copy; keep
    // likewise holds the registration alive through the construction.
    std::string constructedName;
    auto beforeFactory = [&]() -> const std::string& {
        keep = binding->registration;
        constructedName = binding->serviceName;
        return constructedName;
    };
    detail::Registration& r = *binding->registration;
    const auto upcast = binding->upcast;
    const std::string* serviceName = &binding->serviceName;

    detail::Made made;
    switch (r.lifetime) {
        case detail::Lifetime::Instance:
            made = r.instance;
            break;
        case detail::Lifetime::Singleton:
            if (!r.instance.object) {
                Container& owner = *r.owner;
                detail::Made fresh = Construct(r, owner, beforeFactory());
                serviceName = &constructedName;
                // Recorded after construction, so dependencies come first: if A's factory resolves
                // a new B in the same scope, _owned is B, A and disposal releases A, then B. If
                // the factory throws, nothing is cached and the next resolution tries again.
                owner._owned.push_back(fresh.object);
                r.instance = fresh;
            }
            made = r.instance;
            break;
        case detail::Lifetime::Scoped:
            // Keyed by registration, not service type, so one implementation bound to several
            // services yields one object per scope.
            if (auto it = _scoped.find(&r); it != _scoped.end()) {
                made = it->second;
            } else {
                made = Construct(r, *this, beforeFactory());
                serviceName = &constructedName;
                _owned.push_back(made.object);
                _scoped.emplace(&r, made);
            }
            break;
        case detail::Lifetime::Transient:
            made = Construct(r, *this, beforeFactory());
            serviceName = &constructedName;
            // Callers that receive a bare reference or pointer need an owner for the object. Each
            // such resolution adds an entry that stays until this scope is disposed.
            if (keepTransient) _owned.push_back(made.object);
            break;
    }
    if (made.alive && !*made.alive)
        throw std::runtime_error(
            Where() + "'" + *serviceName + "' (" + detail::ToString(r.lifetime) + ", registered in '" +
            r.owner->Path() +
            "') was a scene object that has been freed; register it in a scope that ends "
            "with it");
    // Shares ownership of the implementation object but points at its service part. The address
    // must be adjusted here, since callers cast the void pointer straight to the service type.
    return std::shared_ptr<void>(made.object, upcast(made.object.get()));
}

detail::Made Container::Construct(detail::Registration& registration, Container& scope,
                                  const std::string& serviceName) {
    auto& stack = _state->constructing;
    // A scoped registration may be under construction in a child and its parent at once without
    // being a cycle, so the scope is part of the match. A transient has no cached object to stop
    // the recursion, so meeting it again in whatever scope counts as a cycle.
    const Container* key = registration.lifetime == detail::Lifetime::Transient ? nullptr : &scope;
    for (auto& frame : stack) {
        if (frame.registration == &registration && frame.scope == key) {
            throw std::runtime_error(Where() + "dependency cycle: " + _state->Chain() + " -> " + serviceName +
                                     ". Break it: let one of them take the other later (resolve it when "
                                     "first needed, not in its factory)");
        }
    }
    stack.push_back({&registration, key, serviceName});
    // Pops the frame on return and on exceptions alike; a leftover frame would make a later
    // resolution report a false cycle.
    struct Pop {
        std::vector<ResolutionState::Frame>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{stack};

    detail::Made made = registration.factory(scope);
    if (!made.object)
        throw std::runtime_error(Where() + "the factory of '" + serviceName + "' (" + registration.implName +
                                 ") returned nothing; a factory must return an object");
    return made;
}

void Container::InjectNode(Node& node) {
    for (Component* c : node.GetComponents<Component>()) c->Inject(*this);
}

void Container::InjectTree(Node& root) {
    // Collect first: an injection step may add nodes or components, which must not disturb the walk.
    std::vector<Component*> components;
    root.Walk(true, [&](const Node& n) {
        n.AppendComponents(components);
        return true;
    });
    for (Component* c : components) c->Inject(*this);
}

Node& Container::Instantiate(World& world, const Prefab& prefab, Node* parent) {
    return InjectAndActivate(InstantiateInactive(world, prefab, parent));
}

Node& Container::Instantiate(World& world, const Prefab& prefab, const glm::vec3& worldPosition,
                             const glm::quat& worldRotation, Node* parent) {
    Node& node = InstantiateInactive(world, prefab, parent);
    // Placed while still inactive, so injection and activation already see the final position and
    // rotation.
    node.SetPosition(worldPosition);
    node.SetRotation(worldRotation);
    return InjectAndActivate(node);
}

Node& Container::InjectAndActivate(Node& node) {
    try {
        InjectTree(node);
    } catch (...) {
        // A failed injection must not leave a partly injected, inactive tree in the world; the
        // caller gets the original exception.
        node.Destroy();
        throw;
    }
    node.SetActive(true);
    return node;
}

}  // namespace Engine
