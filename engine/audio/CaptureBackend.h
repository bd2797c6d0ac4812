#pragma once
// CaptureBackend: a silent backend that also keeps the mix a device would have been sent, frame by
// frame, up to a limit of seconds (for checks of what a player hears, and for writing a WAV).
// Owned by the World once installed.

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class CaptureBackend : public AudioBackend {
public:
    explicit CaptureBackend(float maxSeconds, int sampleRate = AudioClip::SampleRate, float gain = 0.7f)
        : _maxFrames(static_cast<size_t>(maxSeconds * static_cast<float>(sampleRate))),
          _sampleRate(sampleRate),
          _gain(gain) {}

    void Update(float seconds) override;
    const std::vector<float>& Captured() const { return _captured; }
    int SampleRate() const { return _sampleRate; }

private:
    size_t _maxFrames;
    int _sampleRate;
    float _gain;
    double _owed = 0;  // fractional frames carried to the next update
    std::vector<float> _captured;
    std::vector<float> _block;
};

}  // namespace Engine
