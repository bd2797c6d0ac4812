#pragma once
// Internals of Engine::Container: what one registration holds and how a service type finds it.
// Not for game code.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

class Container;

namespace detail {

// The readable name of a type ("Halvex::Core::Floor"), demangled with abi::__cxa_demangle.
std::string Demangle(const std::type_info& type);
template <class T>
std::string TypeName() {
    return Demangle(typeid(T));
}

enum class Lifetime { Instance, Singleton, Scoped, Transient };
const char* ToString(Lifetime lifetime);

// One object handed out by a registration. `object` points at the implementation (TImpl*); it may
// have no control block when the object is not owned by the container (RegisterInstance(T&), or a
// factory returning a scene component). `alive` is set for Engine::Object implementations: it turns
// false when the object is freed, so a stale registration fails loudly instead of dangling.
struct Made {
    std::shared_ptr<void> object;
    std::shared_ptr<bool> alive;
};

// One implementation and how to make it. Shared by every service type it is registered as, so a
// singleton resolved as ISoundManager and as SoundManager is the same object.
struct Registration {
    Lifetime lifetime = Lifetime::Transient;
    std::string implName;
    std::function<Made(Container&)> factory;  // empty for Instance
    Made instance;                            // Instance, or the Singleton once made
    Container* owner = nullptr;               // the scope it was registered in
};

// A service type bound to a registration: `upcast` turns the TImpl* into the TService*.
struct Binding {
    std::shared_ptr<Registration> registration;
    void* (*upcast)(void*) = nullptr;
    std::string serviceName;
};

template <class TService, class TImpl>
void* Upcast(void* impl) {
    return static_cast<TService*>(static_cast<TImpl*>(impl));
}

template <class TImpl>
Made MakeRecord(std::shared_ptr<TImpl> object) {
    Made made;
    if constexpr (std::is_base_of_v<Object, TImpl>) {
        if (object) made.alive = static_cast<const Object*>(object.get())->AliveFlag();
    }
    made.object = std::move(object);
    return made;
}

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail
}  // namespace Engine
