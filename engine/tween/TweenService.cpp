#include "engine/tween/TweenService.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/tween/detail/TweenServiceImpl.h"

namespace Engine {

TweenService::TweenService() : _impl(std::make_unique<Impl>(*this)) {}
TweenService::~TweenService() = default;

TweenHandle TweenService::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration) {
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
    return _impl->CreateDirect(target, from, to, duration, false);
}

TweenHandle TweenService::Delay(float seconds) {
    return _impl->Create(seconds);
}

// The node shortcuts capture the node by pointer: the tween targets the node, and a tween whose
// target is gone is killed before it would touch it again.
TweenHandle TweenService::LocalMove(Node& node, glm::vec3 to, float duration) {
    Node* n = &node;
    return To([n] { return n->LocalPosition(); }, [n](glm::vec3 v) { n->SetLocalPosition(v); }, to, duration)
        .SetTarget(n);
}

TweenHandle TweenService::LocalMoveX(Node& node, float to, float duration) {
    Node* n = &node;
    auto set = [n](float x) {
        glm::vec3 p = n->LocalPosition();
        p.x = x;
        n->SetLocalPosition(p);
    };
    return To([n] { return n->LocalPosition().x; }, set, to, duration).SetTarget(n);
}

TweenHandle TweenService::LocalMoveY(Node& node, float to, float duration) {
    Node* n = &node;
    auto set = [n](float y) {
        glm::vec3 p = n->LocalPosition();
        p.y = y;
        n->SetLocalPosition(p);
    };
    return To([n] { return n->LocalPosition().y; }, set, to, duration).SetTarget(n);
}

TweenHandle TweenService::Move(Node& node, glm::vec3 worldTo, float duration) {
    Node* n = &node;
    return To([n] { return n->Position(); }, [n](glm::vec3 v) { n->SetPosition(v); }, worldTo, duration)
        .SetTarget(n);
}

TweenHandle TweenService::LocalRotate(Node& node, glm::quat to, float duration) {
    Node* n = &node;
    return To([n] { return n->LocalRotation(); }, [n](glm::quat q) { n->SetLocalRotation(q); }, to, duration)
        .SetTarget(n);
}

TweenHandle TweenService::LocalScale(Node& node, glm::vec3 to, float duration) {
    Node* n = &node;
    return To([n] { return n->LocalScale(); }, [n](glm::vec3 s) { n->SetLocalScale(s); }, to, duration)
        .SetTarget(n);
}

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
int TweenService::ActiveCount() const {
    return _impl->LiveCount;
}

}  // namespace Engine
