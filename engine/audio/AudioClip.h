#pragma once
// AudioClip: a named sound. Its samples come from a file the backend reads, or are synthesised by
// ToneSynth from Notes (short tones) when the catalogue is read. Shared (shared_ptr) between the sound
// catalogue that owns it and the sources that play it.

#include <string>
#include <vector>

namespace Engine {

struct ToneNote {
    float Frequency = 440;      // Hz; 0 is a rest
    float Duration = 0.1f;      // seconds
    float Volume = 1;           // 0 … 1
    std::string Wave = "sine";  // sine, triangle, square, noise
};

struct AudioClip {
    std::string Name;
    std::string Path;             // a file the backend reads; empty when synthesised
    std::vector<ToneNote> Notes;  // synthesised content
    std::vector<float> Samples;   // mono, SampleRate per second; empty until synthesised
    static constexpr int SampleRate = 44100;
    // Seconds: the notes' durations added up (the synthesised samples have exactly that length).
    float Length() const {
        float t = 0;
        for (auto& n : Notes) t += n.Duration;
        return t;
    }
};

}  // namespace Engine
