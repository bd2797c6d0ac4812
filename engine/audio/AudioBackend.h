#pragma once
// AudioBackend: where audio sources send their state. The default backend is silent: it follows
// each playing source's position so a one-shot clip ends on time, and keeps a bounded log of what
// was started (headless runs and tests read it). The desktop front end installs one that sends
// real samples to a device. Owned by the World.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

class AudioSource;

class AudioBackend {
public:
    // The log keeps the latest starts only, so a long run does not grow it for ever; it is a ring of
    // reused strings, so logging a start allocates nothing once the ring is full.
    static constexpr std::size_t RecordLimit = 256;

    virtual ~AudioBackend();
    virtual void Play(AudioSource& source);
    virtual void Resume(AudioSource& source) { Track(source); }
    virtual void Stop(AudioSource& source) { Untrack(source); }
    virtual void Pause(AudioSource& source) { Untrack(source); }
    virtual void Forget(AudioSource& source) { Untrack(source); }  // the source is going away
    // Advances every playing source by `seconds` of real time and ends the one-shots that ran out.
    virtual void Update(float seconds);

    // The logged starts, oldest first (a copy).
    std::vector<std::string> StartedClips() const;
    std::size_t StartedCount() const { return _startedCount; }  // every start of the run
    void ClearRecord() {
        _startedCount = 0;
        _logged = 0;
    }
    const std::vector<AudioSource*>& Active() const { return _active; }

protected:
    void Track(AudioSource& source);
    void Untrack(AudioSource& source);
    // Moves each active source on; the ones that reached the end of a one-shot clip are finished.
    void Advance(float seconds);

private:
    std::vector<std::string> _started;  // the ring, up to RecordLimit long
    std::size_t _logged = 0;            // starts in the ring: the latest at (_startedCount - 1) % RecordLimit
    std::size_t _startedCount = 0;
    std::vector<AudioSource*> _active;
    std::vector<AudioSource*> _ended;
};

}  // namespace Engine
