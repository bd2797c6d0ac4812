/*
 * Turns elapsed time into whole frames and appends their mix until the limit is reached.
 */
#include "engine/audio/CaptureBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace Engine {

void CaptureBackend::Update(float seconds) {
    _owed += static_cast<double>(seconds) * _sampleRate;
    auto frames = static_cast<int>(std::floor(_owed));
    // At 44100, 0.016 s is 705.6 frames: 705 now, with 0.6 carried over.
    _owed -= frames;
    if (_captured.size() < _maxFrames && frames > 0) {
        int room =
            static_cast<int>(std::min<size_t>(_maxFrames - _captured.size(), static_cast<size_t>(frames)));
        AudioMixer::Mix(Active(), _sampleRate, _gain, _block, room);
        _captured.insert(_captured.end(), _block.begin(), _block.end());
    }
    // Comes after the mix, which must start from the old positions.
    Advance(seconds);
}

}  // namespace Engine
