#pragma once
// AudioSource: a component that plays one clip at a time (clip, play, pause, stop, mute, loop, pitch,
// volume) through the World's audio backend. Owned by its node.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioBackend;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip>&& clip) { _clip = std::move(clip); }
    // The same clip again (a walk's steps) copies nothing.
    void SetClip(const std::shared_ptr<AudioClip>& clip) {
        if (_clip != clip) _clip = clip;
    }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    std::string ClipName() const { return _clip ? _clip->Name : std::string(); }

    void Play();     // from the start of the clip
    void Pause();    // keeps the position
    void UnPause();  // goes on from a pause; nothing when not paused
    void Stop();
    // The backend's call when a one-shot clip has played to its end.
    void Finish();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }

    bool Mute = false;
    bool Loop = false;
    bool PlayOnAwake = false;
    float Pitch = 1;
    float Volume = 1;
    double PlayedAt = 0;  // game time at the last Play
    double Time = 0;      // seconds into the clip, kept by the backend

    void OnDisable() override { Stop(); }

private:
    friend class AudioBackend;

    std::shared_ptr<AudioClip> _clip;
    const AudioBackend* _trackedBy = nullptr;  // the backend whose active list holds this source
    bool _playing = false;
    bool _paused = false;
};

}  // namespace Engine
