#pragma once
// Container: one dependency-injection scope (the application scope, a game scope, a level scope…).
// Ownership: whoever creates a scope owns it (CreateChild hands back a unique_ptr; a LifetimeScope
// component owns the scope of its node). A scope owns the singletons and scoped objects it made and
// the instances registered by shared_ptr; it never owns what was registered by reference.
// Main thread only.
//
// Lifetimes:
//   Instance   an existing object, handed out as it is.
//   Singleton  made by its factory on the first resolution, in the scope where it is registered
//              (the factory gets that scope), once; the same object afterwards, also from children.
//   Scoped     one object per scope that resolves it: registered in a parent and resolved from a
//              child, the child makes (with the child as the factory's container) and keeps its own.
//   Transient  a new object on every resolution. Resolve/TryResolve/Call (references) keep it alive
//              until the resolving scope is disposed; ResolveShared hands the only reference out.
// A scope resolves what it does not register from its parent, and a child's registration hides the
// parent's. Registering one service type twice in the same scope is an error; register the
// override in a child scope.
//
// Failures throw: an unregistered type (std::runtime_error naming the type and how to register
// it), a dependency cycle during construction (the chain in the message), resolving from a disposed
// scope, a registered scene object that has since been freed.
//
// Injection: Call(obj, &T::Construct) resolves each parameter from its declared type (see
// detail/InjectedArg.h for the table: X&, const X&, X*, std::shared_ptr<X>, copyable values and
// Container&). X* is required like X&: call TryResolve in the method for an optional service.
// Components opt in by overriding Component::Inject:
//     void Inject(Engine::Container& c) override { c.Call(*this, &Floor::Construct); }
// InjectTree walks a subtree in tree order, inactive nodes included, and calls Inject on every
// component.
//
// Dispose (also run by the destructor) disposes the child scopes still alive (last made first),
// then releases the objects this scope made in reverse creation order (a dependent before what it
// depends on), then the registered instances (last registered first). An object that someone
// still shares through ResolveShared ends when they let go of it. Disposing twice is harmless.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/detail/InjectedArg.h"
#include "engine/di/detail/Registration.h"
#include "engine/di/detail/TypeKey.h"

namespace Engine {

class Node;
class World;
struct Prefab;

class Container {
public:
    // A factory gets the scope that makes the object (see Lifetimes) and returns the object.
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(Container&)>;

    // Returned by the Register functions: adds further service types for the same implementation,
    // e.g. RegisterSingleton<SoundManager>(make).As<ISoundManager>() — one object for both.
    template <class TImpl>
    class RegistrationBuilder {
    public:
        template <class... TServices>
        RegistrationBuilder& As() {
            (Bind<TServices>(), ...);
            return *this;
        }
        RegistrationBuilder& AsSelf() { return As<TImpl>(); }

    private:
        friend class Container;
        RegistrationBuilder(Container& c, std::shared_ptr<detail::Registration> r)
            : _container(&c), _registration(std::move(r)) {}
        template <class TService>
        void Bind() {
            static_assert(std::is_convertible_v<TImpl*, TService*>,
                          "Container: the implementation must derive from every service type it is "
                          "registered as");
            _container->Bind(Key<TService>(), detail::Binding{_registration, &detail::Upcast<TService, TImpl>,
                                                              detail::TypeName<TService>()});
        }
        Container* _container;
        std::shared_ptr<detail::Registration> _registration;
    };

    // A root scope.
    explicit Container(std::string name = "Root");
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return _name; }
    Container* Parent() const { return _parent; }
    bool IsDisposed() const { return _disposed; }
    // "App/Game/Level": the names from the root scope down to this one.
    std::string Path() const;

    // A nested scope; the caller owns it. Disposing this scope disposes the child first; the child
    // object stays valid (disposed, detached) until its owner frees it.
    std::unique_ptr<Container> CreateChild(std::string name);
    void Dispose();

    // --- Registration -----------------------------------------------------------------------

    // An owned instance (released when the scope is disposed).
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        static_assert(!std::is_const_v<T>,
                      "Container: register a non-const object; a method that must not change it "
                      "takes const X&");
        if (!instance)
            throw std::invalid_argument(Where() + "RegisterInstance<" + detail::TypeName<T>() +
                                        ">: the instance is empty");
        return RegisterMade<T, T>(detail::Lifetime::Instance, {}, detail::MakeRecord<T>(std::move(instance)));
    }
    // A non-owning instance (a scene component, a settings record owned elsewhere). It must outlive
    // the scope; if it is an Engine::Object that is freed first, resolving it throws.
    template <class T>
    requires(!detail::IsSharedPtr<std::remove_cv_t<T>>::value)
        RegistrationBuilder<T> RegisterInstance(T& instance) {
        return RegisterInstance<T>(Unowned(instance));
    }

    template <class TService, class TImpl = TService>
    RegistrationBuilder<TImpl> RegisterSingleton(std::type_identity_t<Factory<TImpl>> factory) {
        return Register<TService, TImpl>(detail::Lifetime::Singleton, std::move(factory));
    }
    template <class TService, class TImpl = TService>
    RegistrationBuilder<TImpl> RegisterSingleton() {
        return RegisterSingleton<TService, TImpl>(&DefaultCreate<TImpl>);
    }
    template <class TService, class TImpl = TService>
    RegistrationBuilder<TImpl> RegisterScoped(std::type_identity_t<Factory<TImpl>> factory) {
        return Register<TService, TImpl>(detail::Lifetime::Scoped, std::move(factory));
    }
    template <class TService, class TImpl = TService>
    RegistrationBuilder<TImpl> RegisterScoped() {
        return RegisterScoped<TService, TImpl>(&DefaultCreate<TImpl>);
    }
    template <class TService, class TImpl = TService>
    RegistrationBuilder<TImpl> RegisterTransient(std::type_identity_t<Factory<TImpl>> factory) {
        return Register<TService, TImpl>(detail::Lifetime::Transient, std::move(factory));
    }
    template <class TService, class TImpl = TService>
    RegistrationBuilder<TImpl> RegisterTransient() {
        return RegisterTransient<TService, TImpl>(&DefaultCreate<TImpl>);
    }

    // --- Resolution -------------------------------------------------------------------------

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveVoid(Key<T>(), &detail::TypeName<T>, true, true).get());
    }
    // Shares ownership of what the scope owns; for an instance registered by reference it is a
    // non-owning pointer, valid as long as that object lives.
    template <class T>
    std::shared_ptr<T> ResolveShared() {
        return std::static_pointer_cast<T>(ResolveVoid(Key<T>(), &detail::TypeName<T>, false, true));
    }
    // nullptr when nothing in this scope or a parent registers T (construction errors still throw).
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveVoid(Key<T>(), &detail::TypeName<T>, true, false).get());
    }
    template <class T>
    bool IsRegistered() const {
        return FindBinding(Key<T>()) != nullptr;
    }

    // --- Injection --------------------------------------------------------------------------

    // Calls obj.method(...) with every parameter resolved from this scope, left to right.
    template <class T, class C, class R, class... Args>
    requires std::is_base_of_v<C, T> R Call(T& obj, R (C::*method)(Args...)) {
        return WithResolved<Args...>(
            [&](auto&&... a) -> R { return (obj.*method)(std::forward<decltype(a)>(a)...); });
    }
    template <class T, class C, class R, class... Args>
    requires std::is_base_of_v<C, std::remove_const_t<T>> R Call(T& obj, R (C::*method)(Args...) const) {
        return WithResolved<Args...>(
            [&](auto&&... a) -> R { return (obj.*method)(std::forward<decltype(a)>(a)...); });
    }
    // Makes a TImpl from resolved constructor arguments (for factories):
    //     c.RegisterSingleton<LevelFactory>([](Container& c) {
    //         return c.Make<LevelFactory, LevelDatabase&, DataStorer&>(); });
    template <class TImpl, class... Args>
    std::shared_ptr<TImpl> Make() {
        return WithResolved<Args...>(
            [](auto&&... a) { return std::make_shared<TImpl>(std::forward<decltype(a)>(a)...); });
    }

    // Calls Inject on every component of `node` (not its children), in order.
    void InjectNode(Node& node);
    // Calls Inject on every component of the subtree, tree order (depth first, pre-order),
    // inactive nodes included.
    void InjectTree(Node& root);

    // Builds the template inactive (under `parent`, or as a root), injects the new tree, then
    // activates it: OnEnable sees the injected services.
    Node& Instantiate(World& world, const Prefab& prefab, Node* parent = nullptr);
    Node& Instantiate(World& world, const Prefab& prefab, const glm::vec3& worldPosition,
                      const glm::quat& worldRotation, Node* parent = nullptr);

    // A shared_ptr that does not own `object` (for factories that hand out a scene component).
    template <class T>
    static std::shared_ptr<T> Unowned(T& object) {
        return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
    }

private:
    struct ResolutionState;

    Container(std::string name, Container* parent, std::shared_ptr<ResolutionState> state);

    template <class T>
    static const detail::TypeKey& Key() {
        static const detail::TypeKey key(typeid(std::remove_cv_t<T>));
        return key;
    }

    // Resolves one value per declared parameter type, in order, and passes them to f.
    template <class... Args, class F>
    decltype(auto) WithResolved(F&& f) {
        // Braced initialisation resolves left to right, so creation (and disposal) order is fixed.
        std::tuple<typename detail::InjectedArg<Args, Container>::Storage...> stored{
            detail::InjectedArg<Args, Container>::Fetch(*this)...};
        return std::apply(
            [&](auto&... s) -> decltype(auto) { return f(detail::InjectedArg<Args, Container>::Pass(s)...); },
            stored);
    }

    template <class TImpl>
    static std::shared_ptr<TImpl> DefaultCreate(Container& c) {
        if constexpr (std::is_constructible_v<TImpl, Container&>) {
            return std::make_shared<TImpl>(c);
        } else if constexpr (std::is_default_constructible_v<TImpl>) {
            return std::make_shared<TImpl>();
        } else {
            static_assert(detail::kAlwaysFalse<TImpl>,
                          "Container: this type is neither default- nor Container&-constructible; "
                          "register it with a factory");
            return nullptr;
        }
    }

    template <class TService, class TImpl>
    RegistrationBuilder<TImpl> Register(detail::Lifetime lifetime, Factory<TImpl> factory) {
        if (!factory)
            throw std::invalid_argument(Where() + "registering " + detail::TypeName<TService>() +
                                        ": the factory is empty");
        auto make = [f = std::move(factory)](Container& c) { return detail::MakeRecord<TImpl>(f(c)); };
        return RegisterMade<TService, TImpl>(lifetime, std::move(make), {});
    }

    template <class TService, class TImpl>
    RegistrationBuilder<TImpl> RegisterMade(detail::Lifetime lifetime,
                                            std::function<detail::Made(Container&)> make,
                                            detail::Made instance) {
        RegistrationBuilder<TImpl> builder(*this, AddRegistration(lifetime, detail::TypeName<TImpl>(),
                                                                  std::move(make), std::move(instance)));
        builder.template As<TService>();
        return builder;
    }

    std::shared_ptr<detail::Registration> AddRegistration(detail::Lifetime lifetime, std::string implName,
                                                          std::function<detail::Made(Container&)> make,
                                                          detail::Made instance);
    void Bind(const detail::TypeKey& key, detail::Binding binding);
    const detail::Binding* FindBinding(const detail::TypeKey& key) const;
    // The service as a void pointer aliasing the object's ownership; null only when !required.
    std::shared_ptr<void> ResolveVoid(const detail::TypeKey& key, std::string (*typeName)(),
                                      bool keepTransient, bool required);
    detail::Made Construct(detail::Registration& registration, Container& scope,
                           const std::string& serviceName);
    Node& InjectAndActivate(Node& node);
    void ThrowIfDisposed(const std::string& what) const;
    std::string Where() const;  // "Container 'App/Game': "

    std::string _name;
    Container* _parent = nullptr;
    std::vector<Container*> _children;        // live child scopes, in creation order
    std::shared_ptr<ResolutionState> _state;  // shared by the whole tree of scopes
    std::unordered_map<detail::TypeKey, detail::Binding, detail::TypeKeyHash> _bindings;
    std::vector<std::shared_ptr<detail::Registration>> _registrations;      // in registration order
    std::unordered_map<const detail::Registration*, detail::Made> _scoped;  // this scope's scoped objects
    std::vector<std::shared_ptr<void>> _owned;  // what this scope made, in creation order
    bool _disposed = false;
};

}  // namespace Engine
