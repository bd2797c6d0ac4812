#include "engine/animation/Animator.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

void Animator::Set(const std::string& name, float value) {
    // Characters set their parameters on every walk: one look-up per map, not two.
    if (auto it = _values.find(name); it != _values.end()) {
        if (it->second == value) return;
        it->second = value;
    } else {
        _values.emplace(name, value);
    }
    _changedAt.insert_or_assign(name, GetWorld().GetTime().GameTime);
}

float Animator::Get(const std::string& name) const {
    auto it = _values.find(name);
    return it == _values.end() ? 0.0f : it->second;
}

void Animator::SetTrigger(const std::string& name) {
    _triggers[name] = true;
    _changedAt[name] = GetWorld().GetTime().GameTime;
}

double Animator::ChangedAt(const std::string& name) const {
    auto it = _changedAt.find(name);
    return it == _changedAt.end() ? -1.0 : it->second;
}

void Animator::Rebind() {
    _values.clear();
    _triggers.clear();
    _changedAt.clear();
}

void Animator::EvaluateAt(float seconds) {
    _poseClockStart = GetWorld().GetTime().GameTime - seconds;
}

}  // namespace Engine
