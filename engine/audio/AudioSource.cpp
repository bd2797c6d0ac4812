/*
 * Keeps the playing and paused flags, at most one of them set, and tells the World's backend of
 * each change.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

AudioSource::~AudioSource() {
    // The backend holds a plain pointer to a playing source, so it must drop it before the memory
    // goes.
    if (_playing || _paused) GetWorld().Audio().Forget(*this);
}

void AudioSource::Play() {
    _playing = true;
    _paused = false;
    Time = 0;
    PlayedAt = GetWorld().GetTime().GameTime;
    GetWorld().Audio().Play(*this);
}

void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
    GetWorld().Audio().Pause(*this);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    _playing = true;
    GetWorld().Audio().Resume(*this);
}

void AudioSource::Stop() {
    // A source already stopped returns here, so disabling it after its clip ended does not call
    // the backend again.
    if (!_playing && !_paused) return;
    _playing = false;
    _paused = false;
    Time = 0;
    GetWorld().Audio().Stop(*this);
}

void AudioSource::Finish() {
    Stop();
}

}  // namespace Engine
