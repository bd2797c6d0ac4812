#pragma once
// OpenAlBackend: sends the mix of the playing sources to the default audio device through OpenAL,
// one streaming device source fed a block per frame. Open() gives the silent backend (after one
// warning line) when no device opens, so the game always starts. Owned by the World once installed.

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Liftwell::Desktop {

class OpenAlBackend : public Engine::AudioBackend {
public:
    // `deviceName` empty: the system's default device.
    static std::unique_ptr<Engine::AudioBackend> Open(const char* deviceName = nullptr);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    void Update(float seconds) override;

private:
    OpenAlBackend(void* device, void* context);
    void Queue(const std::vector<float>& block);

    static constexpr int kRate = Engine::AudioClip::SampleRate;
    static constexpr int kCushionFrames = 2048;  // silence queued ahead at start and after a gap
    static constexpr int kMaxQueuedFrames = kRate / 4;
    static constexpr float kGain = 0.7f;

    void* _device;   // ALCdevice
    void* _context;  // ALCcontext
    unsigned _source = 0;
    std::vector<unsigned> _free;                   // buffers ready for a new block
    std::deque<std::pair<unsigned, int>> _queued;  // buffer and its frames, oldest first
    int _queuedFrames = 0;
    double _owed = 0;
    std::vector<float> _mix;
    std::vector<short> _pcm;
};

}  // namespace Liftwell::Desktop
