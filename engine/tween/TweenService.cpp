/*
 * Creates tweens and sequences and passes every operation on to Impl, which holds the state.
 * Values reach a tween in one of three ways: a getter and setter pair (Create), a raw pointer
 * written in place (CreateDirect), or a node with plain access functions (CreateBound). The
 * returned handle is then used to configure the tween, and Update plays it. User callbacks run
 * inside these calls and may call back into the service.
 */
#include "engine/tween/TweenService.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/tween/detail/TweenServiceImpl.h"

namespace Engine {

TweenService::TweenService() : _impl(std::make_unique<Impl>(*this)) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
TweenService::~TweenService() = default;

TweenHandle TweenService::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration) {
    // The empty start value is a placeholder; the getter supplies the real one when the tween
    // starts.
    return _impl->Create(std::move(getter), std::move(setter), {}, to, duration);
}
TweenHandle TweenService::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                             glm::vec2 to, float duration) {
    return _impl->Create(std::move(getter), std::move(setter), {}, to, duration);
}
TweenHandle TweenService::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                             glm::vec3 to, float duration) {
    return _impl->Create(std::move(getter), std::move(setter), {}, to, duration);
}
TweenHandle TweenService::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                             glm::vec4 to, float duration) {
    return _impl->Create(std::move(getter), std::move(setter), {}, to, duration);
}
TweenHandle TweenService::To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                             glm::quat to, float duration) {
    return _impl->Create(std::move(getter), std::move(setter), {}, to, duration);
}

TweenHandle TweenService::Float(float from, float to, float duration, std::function<void(float)> setter) {
    // No getter: the start is fixed.
    return _impl->Create<float>({}, std::move(setter), from, to, duration);
}

TweenHandle TweenService::To(float* target, float to, float duration) {
    // The final true means the start is read from *target when the tween starts, so the zero is
    // only a placeholder.
    return _impl->CreateDirect(target, 0.0f, to, duration, true);
}
TweenHandle TweenService::To(glm::vec2* target, glm::vec2 to, float duration) {
    return _impl->CreateDirect(target, glm::vec2(0), to, duration, true);
}
TweenHandle TweenService::To(glm::vec3* target, glm::vec3 to, float duration) {
    return _impl->CreateDirect(target, glm::vec3(0), to, duration, true);
}
TweenHandle TweenService::To(glm::vec4* target, glm::vec4 to, float duration) {
    return _impl->CreateDirect(target, glm::vec4(0), to, duration, true);
}
TweenHandle TweenService::Float(float from, float to, float duration, float* target) {
    // With false, `from` is kept as the start and *target is not read for it.
    return _impl->CreateDirect(target, from, to, duration, false);
}

// `seconds` is the tween's duration, not its start delay, so in a sequence it takes up time like
// any other child.
TweenHandle TweenService::Delay(float seconds) {
    return _impl->Create(seconds);
}

// The node shortcuts name the node by pointer and read and write it through plain functions (no
// std::function to build): the tween targets the node, and a tween whose target is gone is killed
// before it would touch it again.
namespace {
// The void pointer must have been made from a Node*; one made from a base class pointer could give
// a wrong address after this cast.
const Node& ReadNode(const void* node) {
    return *static_cast<const Node*>(node);
}
Node& WriteNode(void* node) {
    return *static_cast<Node*>(node);
}
}  // namespace

TweenHandle TweenService::LocalMove(Node& node, glm::vec3 to, float duration) {
    // The node is passed twice, as the pointer given to the two functions and as the target whose
    // death kills the tween. The lambdas must stay free of captures to convert to plain functions.
    return _impl->CreateBound<glm::vec3>(
        &node, &node, [](const void* n) { return ReadNode(n).LocalPosition(); },
        [](void* n, glm::vec3 v) { WriteNode(n).SetLocalPosition(v); }, to, duration);
}

TweenHandle TweenService::LocalMoveX(Node& node, float to, float duration) {
    auto set = [](void* n, float x) {
        // The position is read again on each step, so only x changes: (1, 2, 3) with x = 5 becomes
        // (5, 2, 3). LocalMoveX and LocalMoveY can therefore run on one node together, while
        // LocalMove writes all three axes.
        glm::vec3 p = WriteNode(n).LocalPosition();
        p.x = x;
        WriteNode(n).SetLocalPosition(p);
    };
    return _impl->CreateBound<float>(
        &node, &node, [](const void* n) { return ReadNode(n).LocalPosition().x; }, set, to, duration);
}

TweenHandle TweenService::LocalMoveY(Node& node, float to, float duration) {
    auto set = [](void* n, float y) {
        glm::vec3 p = WriteNode(n).LocalPosition();
        p.y = y;
        WriteNode(n).SetLocalPosition(p);
    };
    return _impl->CreateBound<float>(
        &node, &node, [](const void* n) { return ReadNode(n).LocalPosition().y; }, set, to, duration);
}

TweenHandle TweenService::Move(Node& node, glm::vec3 worldTo, float duration) {
    return _impl->CreateBound<glm::vec3>(
        &node, &node, [](const void* n) { return ReadNode(n).Position(); },
        [](void* n, glm::vec3 v) { WriteNode(n).SetPosition(v); }, worldTo, duration);
}

TweenHandle TweenService::LocalRotate(Node& node, glm::quat to, float duration) {
    return _impl->CreateBound<glm::quat>(
        &node, &node, [](const void* n) { return ReadNode(n).LocalRotation(); },
        [](void* n, glm::quat q) { WriteNode(n).SetLocalRotation(q); }, to, duration);
}

TweenHandle TweenService::LocalScale(Node& node, glm::vec3 to, float duration) {
    return _impl->CreateBound<glm::vec3>(
        &node, &node, [](const void* n) { return ReadNode(n).LocalScale(); },
        [](void* n, glm::vec3 s) { WriteNode(n).SetLocalScale(s); }, to, duration);
}

// Starts out empty and has to be filled before the first Update that plays it, since later
// additions are refused.
SequenceHandle TweenService::Sequence() {
    return _impl->CreateSequence();
}

void TweenService::Update(const Time& time) {
    _impl->Update(time);
}

int TweenService::Kill(const Object* target, bool complete) {
    return _impl->KillTarget(target, complete);
}
int TweenService::KillAll(bool complete) {
    return _impl->KillAll(complete);
}
// A sequence with three live children counts as 4.
int TweenService::ActiveCount() const {
    return _impl->LiveCount;
}

}  // namespace Engine
