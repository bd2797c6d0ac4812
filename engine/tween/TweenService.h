#pragma once
// TweenService: tweens of floats, 2D/3D vectors, quaternions and colours toward a target, and
// sequences. Owned by the World and updated in the frame's tween phase.
// Rules: a tween captures its start value when it starts (after its delay); the default ease is
// OutQuad; Kill never runs the completion unless asked; KillAll stops everything; a tween whose
// target (a node, for the node shortcuts) dies is killed without completing. Slots are pooled:
// creating a tween reuses a free slot, and running tweens allocate nothing per frame.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Node;
class Object;

class TweenService {
public:
    TweenService();
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // Generic tweens: the getter is read when the tween starts, the setter gets each new value.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to,
                   float duration);
    TweenHandle To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
                   float duration);
    TweenHandle To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
                   float duration);
    TweenHandle To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
                   float duration);  // colours (r, g, b, a)
    TweenHandle To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat to,
                   float duration);  // spherical interpolation
    TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter);
    // Direct tweens: the value is written straight into `target`, with no setter call, which makes
    // them the cheapest to play. The memory must outlive the tween (kill it first, or SetTarget the
    // object that owns the memory). The start is *target when the tween starts, or `from` for Float.
    TweenHandle To(float* target, float to, float duration);
    TweenHandle To(glm::vec2* target, glm::vec2 to, float duration);
    TweenHandle To(glm::vec3* target, glm::vec3 to, float duration);
    TweenHandle To(glm::vec4* target, glm::vec4 to, float duration);
    TweenHandle Float(float from, float to, float duration, float* target);
    // An empty tween of `seconds` (a timed wait with callbacks).
    TweenHandle Delay(float seconds);

    // Node shortcuts; the node is the target.
    TweenHandle LocalMove(Node& node, glm::vec3 to, float duration);
    TweenHandle LocalMoveX(Node& node, float to, float duration);
    TweenHandle LocalMoveY(Node& node, float to, float duration);
    TweenHandle Move(Node& node, glm::vec3 worldTo, float duration);
    TweenHandle LocalRotate(Node& node, glm::quat to, float duration);
    TweenHandle LocalScale(Node& node, glm::vec3 to, float duration);

    SequenceHandle Sequence();

    void Update(const Time& time);

    // Kills the tweens (and sequences) whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    // Kills every tween and sequence; returns how many. Safe to call from a tween's callback.
    int KillAll(bool complete = false);
    // Live tweens and sequences; a tween inside a sequence counts on its own.
    int ActiveCount() const;

    struct Impl;  // defined in detail/TweenServiceImpl.h; TweenHandle reaches it through the service
    Impl& GetImpl() { return *_impl; }
    const Impl& GetImpl() const { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
