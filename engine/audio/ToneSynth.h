#pragma once
// ToneSynth: turns a clip's notes into samples: each note a short enveloped tone (soft attack, a
// gentle decay and a release to silence at its end, so notes join without clicks). Stateless.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class ToneSynth {
public:
    // Fills clip.Samples from clip.Notes at AudioClip::SampleRate.
    static void Synthesise(AudioClip& clip);
    static std::vector<float> Render(const std::vector<ToneNote>& notes, int sampleRate);
};

}  // namespace Engine
