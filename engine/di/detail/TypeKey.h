#pragma once
// TypeKey: a service type as the container's tables know it, with its hash worked out once per
// type. Hashing a std::type_index hashes the type's whole mangled name, and a scene's injection
// looks services up thousands of times.

#include <cstddef>
#include <typeindex>
#include <typeinfo>

namespace Engine::detail {

struct TypeKey {
    std::type_index Type;
    size_t Hash;

    explicit TypeKey(const std::type_info& type) : Type(type), Hash(Type.hash_code()) {}
    bool operator==(const TypeKey& other) const { return Type == other.Type; }
};

struct TypeKeyHash {
    size_t operator()(const TypeKey& key) const noexcept { return key.Hash; }
};

}  // namespace Engine::detail
