#include "engine/audio/AudioBackend.h"

#include <algorithm>

namespace Engine {

void AudioBackend::Play(AudioSource& source) {
    _started.push_back(source.ClipName());
    ++_startedCount;
    if (_started.size() > RecordLimit) _started.pop_front();
    Track(source);
}

void AudioBackend::Update(float seconds) {
    Advance(seconds);
}

void AudioBackend::Track(AudioSource& source) {
    if (std::find(_active.begin(), _active.end(), &source) == _active.end()) _active.push_back(&source);
}

void AudioBackend::Untrack(AudioSource& source) {
    _active.erase(std::remove(_active.begin(), _active.end(), &source), _active.end());
}

void AudioBackend::Advance(float seconds) {
    _ended.clear();
    for (AudioSource* s : _active) {
        float length = s->Clip() ? s->Clip()->Length() : 0.0f;
        double t = s->Time + static_cast<double>(seconds) * std::max(0.0f, s->Pitch);
        if (s->Loop && length > 0) {
            while (t >= length) t -= length;
        } else if (t >= length) {
            _ended.push_back(s);
            continue;
        }
        s->Time = t;
    }
    // Finishing calls back into Stop, which edits _active: do it after the walk.
    for (AudioSource* s : _ended) s->Finish();
}

}  // namespace Engine
