#pragma once
// Object: the base of everything that lives in a scene and can die (nodes, components).
// Ownership: an Object is owned by whoever created it (a node owns its children and components);
// Ref<T> never owns, it only observes and reads as empty once the target is gone.

#include <memory>
#include <string>
#include <utility>

namespace Engine {

class Object {
public:
    Object() : _alive(std::make_shared<bool>(true)) {}
    virtual ~Object() { *_alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Marked for destruction: still in memory until the end of the frame, but no longer part of the game.
    bool IsDestroyed() const { return _destroyed; }

    // A shared flag that turns false when this object is freed; weak handles hold it.
    const std::shared_ptr<bool>& AliveFlag() const { return _alive; }

protected:
    friend class Node;
    void MarkDestroyed() { _destroyed = true; }

private:
    std::shared_ptr<bool> _alive;
    bool _destroyed = false;
};

// A weak handle to an Object. Reads as empty once the target is freed or marked destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) {
            _target = target;
            _alive = static_cast<const Object*>(target)->AliveFlag();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : _target(other.Raw()), _alive(other.Flag()) {}

    T* Get() const {
        if (!_target || !_alive || !*_alive) return nullptr;
        if (static_cast<const Object*>(_target)->IsDestroyed()) return nullptr;
        return _target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _target = nullptr;
        _alive.reset();
    }

    // For conversions between Ref types; not for game code.
    T* Raw() const { return _target; }
    const std::shared_ptr<bool>& Flag() const { return _alive; }

private:
    T* _target = nullptr;
    std::shared_ptr<bool> _alive;
};

}  // namespace Engine
