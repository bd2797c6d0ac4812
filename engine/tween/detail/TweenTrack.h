#pragma once
// TweenTrack: the value side of one tween - how to read its start, how to write a value, and the
// blend between start and target. Owned by the tween's slot; the std::functions are set once at
// creation, so playing a tween allocates nothing.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>
#include <variant>

namespace Engine::detail {

template <class T>
inline T Blend(const T& from, const T& to, float e) {
    // e == 1 returns the target itself: from + (to - from) * 1 can miss it by a rounding error.
    return e == 1.0f ? to : from + (to - from) * e;
}
template <>
inline glm::quat Blend(const glm::quat& from, const glm::quat& to, float e) {
    return e == 1.0f ? to : glm::slerp(from, to, e);
}

template <class T>
struct Track {
    // The setter and the ends first: they are what every frame reads.
    std::function<void(T)> Setter;
    T From{};
    T To{};
    T* Target = nullptr;  // a direct tween writes here, with no setter
    // A bound tween (the node shortcuts) reads and writes through plain functions of one object:
    // nothing to build or copy when it is made.
    void* Bound = nullptr;
    void (*BoundWrite)(void* object, T value) = nullptr;
    T (*BoundRead)(const void* object) = nullptr;
    std::function<T()> Getter;  // empty: From is fixed at creation (or read from Target if ReadStart)
    bool ReadStart = false;     // a direct tween toward a target: its start is the value it finds

    void Capture() {
        if (Getter)
            From = Getter();
        else if (BoundRead)
            From = BoundRead(Bound);
        else if (ReadStart && Target)
            From = *Target;
    }
    // The value at eased fraction e, without writing it.
    T ValueAt(float e, int increments) const {
        if constexpr (std::is_same_v<T, glm::quat>) {
            return Blend(From, To, e);  // rotations restart instead of accumulating
        } else {
            T value = Blend(From, To, e);
            if (increments != 0) value += (To - From) * static_cast<float>(increments);
            return value;
        }
    }
    // e is the eased fraction of the current loop; `increments` whole (To - From) steps are added on
    // top for incremental loops.
    void Apply(float e, int increments) const {
        if (Setter)
            Setter(ValueAt(e, increments));
        else if (BoundWrite)
            BoundWrite(Bound, ValueAt(e, increments));
        else if (Target)
            *Target = ValueAt(e, increments);
    }
};

// std::monostate is the empty track of Delay() tweens and of sequences.
using AnyTrack = std::variant<std::monostate, Track<float>, Track<glm::vec2>, Track<glm::vec3>,
                              Track<glm::vec4>, Track<glm::quat>>;

// Apply on a track known to be a Track<T>, through the table below.
template <class T>
void ApplyTyped(const void* track, float e, int increments) {
    static_cast<const Track<T>*>(track)->Apply(e, increments);
}

// A track that writes straight into memory: no call through a setter.
template <class T>
void ApplyDirect(const void* track, float e, int increments) {
    const auto* t = static_cast<const Track<T>*>(track);
    *t->Target = t->ValueAt(e, increments);
}

// What a slot's track is, so the frame's sweep picks the way to write it from one byte. A direct
// float keeps its whole track in the slot (its target in TrackData); the others point TrackData
// at a Track<T> in the slot's extras.
enum class TrackKind : uint8_t {
    None,
    DirectFloat,
    Float,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    DirectVec2,
    DirectVec3,
    DirectVec4
};

template <class T>
constexpr TrackKind TypedKind() {
    if constexpr (std::is_same_v<T, float>) return TrackKind::Float;
    if constexpr (std::is_same_v<T, glm::vec2>) return TrackKind::Vec2;
    if constexpr (std::is_same_v<T, glm::vec3>) return TrackKind::Vec3;
    if constexpr (std::is_same_v<T, glm::vec4>) return TrackKind::Vec4;
    if constexpr (std::is_same_v<T, glm::quat>) return TrackKind::Quat;
}
template <class T>
constexpr TrackKind DirectKind() {
    if constexpr (std::is_same_v<T, glm::vec2>) return TrackKind::DirectVec2;
    if constexpr (std::is_same_v<T, glm::vec3>) return TrackKind::DirectVec3;
    if constexpr (std::is_same_v<T, glm::vec4>) return TrackKind::DirectVec4;
}

using ApplyFn = void (*)(const void* track, float e, int increments);
// Indexed by TrackKind; a direct float is written by the sweep itself.
inline constexpr ApplyFn kApplyTrack[] = {nullptr,
                                          nullptr,
                                          &ApplyTyped<float>,
                                          &ApplyTyped<glm::vec2>,
                                          &ApplyTyped<glm::vec3>,
                                          &ApplyTyped<glm::vec4>,
                                          &ApplyTyped<glm::quat>,
                                          &ApplyDirect<glm::vec2>,
                                          &ApplyDirect<glm::vec3>,
                                          &ApplyDirect<glm::vec4>};

// A direct float's value at eased fraction e.
inline float DirectFloatAt(float from, float to, float e, int increments) {
    float value = Blend(from, to, e);
    if (increments != 0) value += (to - from) * static_cast<float>(increments);
    return value;
}

inline void Capture(AnyTrack& track) {
    std::visit(
        [](auto& t) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(t)>, std::monostate>) t.Capture();
        },
        track);
}

inline void Apply(const AnyTrack& track, float e, int increments) {
    std::visit(
        [&](const auto& t) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(t)>, std::monostate>) t.Apply(e, increments);
        },
        track);
}

}  // namespace Engine::detail
