#pragma once
// AudioMixer: adds the playing sources' samples (volume, pitch, loop, mute) into a mono buffer, from
// each source's position, without moving it. The capture and device backends both send its mix.
// Stateless.

#include <vector>

namespace Engine {

class AudioSource;

class AudioMixer {
public:
    // Overwrites `out` with `frames` frames at `sampleRate`, scaled by `gain` and held inside ±1.
    static void Mix(const std::vector<AudioSource*>& sources, int sampleRate, float gain,
                    std::vector<float>& out, int frames);
};

}  // namespace Engine
