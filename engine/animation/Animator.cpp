/*
 * Stores named parameters in one flat list, created on first write and searched linearly by name.
 * Values and triggers share an entry and its change time, so one name used for both has a single
 * time. Reads never add an entry: an unknown name gives 0, no trigger or -1.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Parameter names are a few letters: compared here in line rather than through a library call.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
}  // namespace

Animator::Parameter* Animator::Find(const std::string& name) {
    for (Parameter& p : _parameters)
        if (SameName(p.Name, name)) return &p;
    return nullptr;
}
const Animator::Parameter* Animator::Find(const std::string& name) const {
    return const_cast<Animator*>(this)->Find(name);
}
// The reference holds only until the next add or Rebind, since growing the vector can move its
// entries.
Animator::Parameter& Animator::FindOrAdd(const std::string& name) {
    if (Parameter* p = Find(name)) return *p;
    return _parameters.emplace_back(Parameter{name});
}

void Animator::Set(const std::string& name, float value) {
    Parameter& p = FindOrAdd(name);
    // Setting an equal value keeps the old time, so a pose under way isn't restarted. HasValue
    // makes a first Set to 0 count as a change, though Value already starts at 0.
    if (p.HasValue && p.Value == value) return;
    p.Value = value;
    p.HasValue = true;
    p.ChangedAt = GetWorld().GetTime().GameTime;
}

float Animator::Get(const std::string& name) const {
    const Parameter* p = Find(name);
    return p && p->HasValue ? p->Value : 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
    Parameter& p = FindOrAdd(name);
    p.Triggered = true;
    p.ChangedAt = GetWorld().GetTime().GameTime;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = Find(name)) p->Triggered = false;
}

bool Animator::HasTrigger(const std::string& name) const {
    const Parameter* p = Find(name);
    return p && p->Triggered;
}

double Animator::ChangedAt(const std::string& name) const {
    const Parameter* p = Find(name);
    return p ? p->ChangedAt : -1.0;
}

void Animator::Rebind() {
    // The list keeps its capacity for the next run of the level.
    _parameters.clear();
}

void Animator::EvaluateAt(float seconds) {
    // At game time 10, EvaluateAt(0.5) puts the start at 9.5, so half a second has already
    // elapsed.
    _poseClockStart = GetWorld().GetTime().GameTime - seconds;
}

}  // namespace Engine
