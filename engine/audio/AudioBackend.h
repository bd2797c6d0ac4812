#pragma once
// AudioBackend: where audio sources send their state. The default backend is silent and keeps a
// log of what was started (headless runs and tests read it); the desktop front end installs one
// that mixes real samples. Owned by the World.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(AudioSource& source) { _started.push_back(source.ClipName()); }
    virtual void Stop(AudioSource&) {}
    virtual void Pause(AudioSource&) {}
    virtual void Forget(AudioSource&) {}  // the source is going away
    virtual void Update() {}

    const std::vector<std::string>& StartedClips() const { return _started; }
    void ClearRecord() { _started.clear(); }

private:
    std::vector<std::string> _started;
};

}  // namespace Engine
