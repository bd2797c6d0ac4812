#pragma once
// Haptics: short vibration pulses. The front end plays them on a device that has a motor; headless
// and in tests they are only recorded. Owned by the World.

#include <functional>
#include <vector>

namespace Engine {

enum class HapticType {
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Selection
};

const char* ToString(HapticType type);

class Haptics {
public:
    void Play(HapticType type) {
        _played.push_back(type);
        if (_device) _device(type);
    }
    const std::vector<HapticType>& Played() const { return _played; }
    void ClearRecord() { _played.clear(); }
    // The front end's motor, if any.
    void SetDevice(std::function<void(HapticType)> device) { _device = std::move(device); }

private:
    std::vector<HapticType> _played;
    std::function<void(HapticType)> _device;
};

}  // namespace Engine
