#pragma once
// ISoundManager: plays the game's music and its named sound effects, following the player's options.
// Implemented by SoundManager (owned by the application scope).

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Halvex::Core {

class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void PlayMusic() = 0;
    void PlaySound(const std::string& name) { PlaySound(name, false); }
    virtual void PlaySound(const std::string& name, bool loop) = 0;
    // The clip of a named sound; empty for a name the catalogue lacks. A reference the manager keeps
    // at least until its next call, so a caller that already holds the clip copies nothing.
    virtual const std::shared_ptr<Engine::AudioClip>& GetClip(const std::string& name) = 0;
    virtual void StopSound(const std::string& name) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void MusicOn(bool on) = 0;
    virtual void SoundOn(bool on) = 0;
    virtual bool IsMute() const = 0;
};

}  // namespace Halvex::Core
