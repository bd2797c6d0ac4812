#include "engine/audio/AudioBackend.h"

#include <algorithm>

namespace Engine {

void AudioBackend::Play(AudioSource& source) {
    // After 300 starts the next slot is 300 % 256 = 44, which holds the oldest name.
    const std::size_t at = _startedCount % RecordLimit;
    if (at < _started.size())
        _started[at] = source.ClipName();  // keeps the string's buffer
    else
        _started.push_back(source.ClipName());
    ++_startedCount;
    _logged = std::min(_logged + 1, RecordLimit);
    Track(source);
}

std::vector<std::string> AudioBackend::StartedClips() const {
    std::vector<std::string> clips;
    clips.reserve(_logged);
    for (std::size_t i = _startedCount - _logged; i < _startedCount; ++i)
        clips.push_back(_started[i % RecordLimit]);
    return clips;
}

void AudioBackend::Update(float seconds) {
    Advance(seconds);
}

AudioBackend::~AudioBackend() {
    for (AudioSource* s : _active)
        if (s->_trackedBy == this) s->_trackedBy = nullptr;
}

// A source marks the backend that lists it, so a source already playing (every step of a walk
// restarts its loop) is found without a search of the list.
void AudioBackend::Track(AudioSource& source) {
    if (source._trackedBy == this) return;
    if (std::find(_active.begin(), _active.end(), &source) == _active.end()) _active.push_back(&source);
    source._trackedBy = this;
}

void AudioBackend::Untrack(AudioSource& source) {
    _active.erase(std::remove(_active.begin(), _active.end(), &source), _active.end());
    if (source._trackedBy == this) source._trackedBy = nullptr;
}

void AudioBackend::Advance(float seconds) {
    _ended.clear();
    for (AudioSource* s : _active) {
        // Without a clip, or with one that has no notes, the length is 0 and the source ends on
        // its first advance, even when looping.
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
