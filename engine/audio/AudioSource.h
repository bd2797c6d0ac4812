#pragma once
// AudioSource: a component that plays one clip at a time (clip, play, pause, stop, mute, loop, pitch,
// volume) through the World's audio backend. Owned by its node.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    std::string ClipName() const { return _clip ? _clip->Name : std::string(); }

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }

    bool Mute = false;
    bool Loop = false;
    bool PlayOnAwake = false;
    float Pitch = 1;
    float Volume = 1;
    double PlayedAt = 0;  // game time at the last Play

    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> _clip;
    bool _playing = false;
};

}  // namespace Engine
