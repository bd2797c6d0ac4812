#pragma once
// Haptics: short vibration pulses. The front end plays them on a device that has a motor; headless
// and in tests they are only recorded (the latest RecordLimit pulses). Owned by the World.

#include <cstddef>
#include <deque>
#include <functional>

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
    static constexpr std::size_t RecordLimit = 256;

    void Play(HapticType type) {
        _played.push_back(type);
        ++_playedCount;
        if (_played.size() > RecordLimit) _played.pop_front();
        if (_device) _device(type);
    }
    const std::deque<HapticType>& Played() const { return _played; }
    std::size_t PlayedCount() const { return _playedCount; }  // every pulse of the run
    void ClearRecord() {
        _played.clear();
        _playedCount = 0;
    }
    // The front end's motor, if any.
    void SetDevice(std::function<void(HapticType)> device) { _device = std::move(device); }

private:
    std::deque<HapticType> _played;
    std::size_t _playedCount = 0;
    std::function<void(HapticType)> _device;
};

}  // namespace Engine
