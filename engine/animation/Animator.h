#pragma once
// Animator: the animation controller of a model node: bool, integer and float parameters and
// triggers that the game sets and the renderer reads to pose the model (walk, wait, dance, wave,
// fall). It keeps when each parameter last changed so poses can animate from that moment.
// Owned by its node.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { Set(name, value ? 1.0f : 0.0f); }
    void SetInteger(const std::string& name, int value) { Set(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    bool GetBool(const std::string& name) const { return Get(name) != 0.0f; }
    int GetInteger(const std::string& name) const { return static_cast<int>(Get(name)); }
    float GetFloat(const std::string& name) const { return Get(name); }
    bool HasTrigger(const std::string& name) const;
    // Game time at which the parameter (or trigger) last changed; -1 if never.
    double ChangedAt(const std::string& name) const;

    bool ApplyRootMotion = false;

    // Back to the first pose: parameters cleared, triggers dropped.
    void Rebind();
    // Evaluates at a time (0: the first frame of the current state); the pose clock restarts.
    void EvaluateAt(float seconds);
    double PoseClockStart() const { return _poseClockStart; }

private:
    // One named parameter: its value, trigger and last change, each of which may be unset. A model
    // has a handful, set on every walk, so a short list beats a tree of strings.
    struct Parameter {
        std::string Name;
        float Value = 0;
        double ChangedAt = -1;  // -1: never
        bool HasValue = false;
        bool Triggered = false;
    };

    void Set(const std::string& name, float value);
    float Get(const std::string& name) const;
    Parameter* Find(const std::string& name);
    const Parameter* Find(const std::string& name) const;
    Parameter& FindOrAdd(const std::string& name);

    std::vector<Parameter> _parameters;
    double _poseClockStart = 0;
};

}  // namespace Engine
