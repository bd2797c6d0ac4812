#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

AudioSource::~AudioSource() {
    if (_playing) GetWorld().Audio().Forget(*this);
}

void AudioSource::Play() {
    _playing = true;
    PlayedAt = GetWorld().GetTime().GameTime;
    GetWorld().Audio().Play(*this);
}

void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    GetWorld().Audio().Pause(*this);
}

void AudioSource::Stop() {
    if (!_playing) return;
    _playing = false;
    GetWorld().Audio().Stop(*this);
}

}  // namespace Engine
