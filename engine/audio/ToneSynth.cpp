#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

namespace {
constexpr float kAttack = 0.004f;   // seconds
constexpr float kRelease = 0.015f;  // seconds

enum class Kind { Sine, Triangle, Square, Noise };

Kind KindOf(const std::string& wave) {
    if (wave == "triangle") return Kind::Triangle;
    if (wave == "square") return Kind::Square;
    if (wave == "noise") return Kind::Noise;
    return Kind::Sine;
}

float Wave(Kind kind, float phase, uint32_t& noise) {
    switch (kind) {
        case Kind::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        // A square at full height is harsh; a softer level keeps it in line with the other waves.
        case Kind::Square:
            return phase < 0.5f ? 0.6f : -0.6f;
        case Kind::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        case Kind::Sine:
            break;
    }
    return std::sin(2.0f * std::numbers::pi_v<float> * phase);
}
}  // namespace

void ToneSynth::Synthesise(AudioClip& clip) {
    clip.Samples = Render(clip.Notes, AudioClip::SampleRate);
}

std::vector<float> ToneSynth::Render(const std::vector<ToneNote>& notes, int sampleRate) {
    std::vector<float> out;
    double total = 0;
    for (auto& n : notes) total += std::max(0.0f, n.Duration);
    out.reserve(static_cast<size_t>(total * sampleRate) + 1);
    uint32_t noise = 22222u;
    double start = 0;
    for (auto& n : notes) {
        start += std::max(0.0f, n.Duration);
        // Each note ends on the sample its cumulative time falls on, so rounding never drifts.
        auto end = static_cast<size_t>(std::llround(start * sampleRate));
        size_t count = end > out.size() ? end - out.size() : 0;
        float dur = static_cast<float>(count) / static_cast<float>(sampleRate);
        float volume = std::clamp(n.Volume, 0.0f, 1.0f);
        if (n.Frequency <= 0 || volume <= 0) {
            out.insert(out.end(), count, 0.0f);
            continue;
        }
        float step = n.Frequency / static_cast<float>(sampleRate);
        float phase = 0, low = 0;
        // Noise is smoothed by a one-pole filter whose corner follows the note's frequency.
        float smooth = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * n.Frequency * 8.0f /
                                       static_cast<float>(sampleRate));
        Kind kind = KindOf(n.Wave);
        bool isNoise = kind == Kind::Noise;
        // The gentle decay over the note, as a factor per sample.
        float decay = std::exp(-2.5f / (std::max(dur, 0.001f) * static_cast<float>(sampleRate)));
        float fall = 1.0f;
        for (size_t i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(sampleRate);
            float env = std::max(0.0f, std::min({1.0f, t / kAttack, (dur - t) / kRelease})) * fall;
            fall *= decay;
            float v = Wave(kind, phase, noise);
            if (isNoise) v = low += smooth * (v - low);
            out.push_back(v * env * volume);
            phase += step;
            if (phase >= 1.0f) phase -= std::floor(phase);
        }
    }
    return out;
}

}  // namespace Engine
