#pragma once
// Internals of Container::Call and Container::Make: how one declared parameter type is resolved.
// Not for game code.
//
//   declared parameter          resolved as                    passed as
//   X& / const X&               Resolve<X>()                   that reference
//   X* / const X*               &Resolve<X>() (required)       that pointer
//   std::shared_ptr<X> (any cv/ref)  ResolveShared<X>()        a shared_ptr
//   X / const X / X&&           Resolve<X>()                   a copy (X must be copyable)
//   Container& / Container*     the resolving container itself
//
// TContainer is always Engine::Container; it is a parameter only so that these templates can be
// written before the container is complete.

#include <memory>
#include <type_traits>

#include "engine/di/detail/Registration.h"

namespace Engine::detail {

template <class P, class TContainer, class D = std::remove_cvref_t<P>>
struct InjectedArg {
    // X&, const X&, or a value (a copy is made when the call passes it).
    static_assert(std::is_lvalue_reference_v<P> || std::is_copy_constructible_v<D>,
                  "Container::Call: a parameter taken by value must be copyable; take it by reference");
    using Storage = D*;
    using Passed = std::conditional_t<std::is_lvalue_reference_v<P>, P, D>;
    static Storage Fetch(TContainer& c) {
        if constexpr (std::is_same_v<D, TContainer>)
            return &c;
        else
            return &c.template Resolve<D>();
    }
    static Passed Pass(Storage& s) { return *s; }
};

template <class P, class TContainer, class X>
struct InjectedArg<P, TContainer, X*> {
    using Target = std::remove_cv_t<X>;
    using Storage = Target*;
    using Passed = Target*;
    static Storage Fetch(TContainer& c) {
        if constexpr (std::is_same_v<Target, TContainer>)
            return &c;
        else
            return &c.template Resolve<Target>();
    }
    static Passed Pass(Storage& s) { return s; }
};

template <class P, class TContainer, class X>
struct InjectedArg<P, TContainer, std::shared_ptr<X>> {
    using Storage = std::shared_ptr<std::remove_cv_t<X>>;
    using Passed = std::conditional_t<std::is_lvalue_reference_v<P>, Storage&, Storage>;
    static Storage Fetch(TContainer& c) { return c.template ResolveShared<std::remove_cv_t<X>>(); }
    static Passed Pass(Storage& s) { return s; }
};

}  // namespace Engine::detail
