/*
 * Sums each audible source into a zeroed buffer, resampling by linear interpolation, then applies
 * gain and clamps once at the end. Positions are read from Time and left unchanged, so the caller
 * must advance the sources afterwards.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioMixer::Mix(const std::vector<AudioSource*>& sources, int sampleRate, float gain,
                     std::vector<float>& out, int frames) {
    out.assign(static_cast<size_t>(std::max(0, frames)), 0.0f);
    for (const AudioSource* s : sources) {
        if (s->Mute || !s->Clip() || s->Clip()->Samples.empty() || s->Volume <= 0) continue;
        const std::vector<float>& in = s->Clip()->Samples;
        const double size = static_cast<double>(in.size());
        // Clip samples are at AudioClip::SampleRate; pitch speeds them up.
        const double step = std::max(0.0f, s->Pitch) * AudioClip::SampleRate / sampleRate;
        double pos = s->Time * AudioClip::SampleRate;
        for (float& o : out) {
            if (pos >= size) {
                if (!s->Loop) break;
                pos = std::fmod(pos, size);
            }
            auto i = static_cast<size_t>(pos);
            float frac = static_cast<float>(pos - static_cast<double>(i));
            // Past the last sample a loop blends into its first one, while a one-shot blends
            // towards silence.
            float next = i + 1 < in.size() ? in[i + 1] : (s->Loop ? in[0] : 0.0f);
            o += (in[i] + (next - in[i]) * frac) * s->Volume;
            pos += step;
        }
    }
    for (float& o : out) o = std::clamp(o * gain, -1.0f, 1.0f);
}

}  // namespace Engine
