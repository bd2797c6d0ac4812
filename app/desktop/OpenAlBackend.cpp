/*
 * Opens the audio device with a context, then streams the game's mix to it through a single OpenAL
 * source. Update runs once per frame: it takes back the buffers the device has finished, works out
 * how many frames the elapsed time is worth, mixes that many and hands them to Queue. Buffers move
 * between _queued and _free, so new ones are generated only when none is free. _queuedFrames must
 * match the sum of the counts in _queued, since the length limit and the restart logic both rely
 * on it.
 */
#include "OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace Liftwell::Desktop {

namespace {
ALCdevice* Device(void* d) {
    return static_cast<ALCdevice*>(d);
}
}  // namespace

std::unique_ptr<Engine::AudioBackend> OpenAlBackend::Open(const char* deviceName) {
    // OpenAL Soft's own error lines would repeat our warning; a player's own setting still wins.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(deviceName && *deviceName ? deviceName : nullptr);
    std::string why;
    if (!device) {
        why = deviceName && *deviceName ? std::string("the device '") + deviceName + "' did not open"
                                        : "no audio device opened";
    } else {
        // OpenAL Soft's last resort plays into nothing: that is no device either.
        const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
        if (name && std::string(name) == "No Output") why = "no audio device (only OpenAL's null output)";
    }
    ALCcontext* context = nullptr;
    if (why.empty()) {
        context = alcCreateContext(device, nullptr);
        if (!context || !alcMakeContextCurrent(context)) why = "the audio device gave no context";
    }
    if (!why.empty()) {
        // Either handle may be null here, depending on which step failed; the context has to go
        // before the device it belongs to.
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        Engine::Log::Warningf("audio: {}; the game runs silent", why);
        return std::make_unique<Engine::AudioBackend>();
    }
    Engine::Log::Infof("audio: playing on '{}'", alcGetString(device, ALC_DEVICE_SPECIFIER));
    return std::unique_ptr<Engine::AudioBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(void* device, void* context) : _device(device), _context(context) {
    alGenSources(1, &_source);
    // A source with nothing queued stops as soon as it is played, so the silence goes in first.
    Queue(std::vector<float>(kCushionFrames, 0.0f));
    alSourcePlay(_source);
}

OpenAlBackend::~OpenAlBackend() {
    // Buffers still attached to a source cannot be deleted, so the source is stopped, emptied and
    // deleted first. The context is then released as current before it is destroyed, and the
    // device closes last.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteSources(1, &_source);
    for (auto& q : _queued) _free.push_back(q.first);
    if (!_free.empty()) alDeleteBuffers(static_cast<ALsizei>(_free.size()), _free.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(Device(_device));
}

void OpenAlBackend::Queue(const std::vector<float>& block) {
    // A block that would take the queue past a quarter of a second is dropped whole, which bounds
    // how far sound can lag behind the picture.
    if (block.empty() || _queuedFrames + static_cast<int>(block.size()) > kMaxQueuedFrames) return;
    unsigned buffer = 0;
    if (_free.empty()) {
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return;
    } else {
        buffer = _free.back();
        _free.pop_back();
    }
    _pcm.resize(block.size());
    // Samples beyond full scale are clamped before scaling, so 1.5 becomes 32767 instead of
    // overflowing a short.
    for (size_t i = 0; i < block.size(); ++i)
        _pcm[i] = static_cast<short>(std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
    alBufferData(buffer, AL_FORMAT_MONO16, _pcm.data(), static_cast<ALsizei>(_pcm.size() * sizeof(short)),
                 kRate);
    alSourceQueueBuffers(_source, 1, &buffer);
    _queued.emplace_back(buffer, static_cast<int>(block.size()));
    _queuedFrames += static_cast<int>(block.size());
}

void OpenAlBackend::Update(float seconds) {
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !_queued.empty()) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _free.push_back(buffer);
        _queuedFrames -= _queued.front().second;
        _queued.pop_front();
    }
    // _owed carries the fraction of a frame over: if a step is worth 735.6 frames, 735 are mixed
    // now and the 0.6 is added to the next step.
    _owed += static_cast<double>(seconds) * kRate;
    auto frames = static_cast<int>(std::floor(_owed));
    _owed -= frames;
    ALint state = AL_PLAYING;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // The device ran dry (a long frame): put a little silence ahead again before going on.
    if (state != AL_PLAYING && _queuedFrames == 0) Queue(std::vector<float>(kCushionFrames, 0.0f));
    if (frames > 0) {
        Engine::AudioMixer::Mix(Active(), kRate, kGain, _mix, frames);
        Queue(_mix);
    }
    // Restarting comes after queueing, so the source starts with the silence and the new block
    // ahead of it.
    if (state != AL_PLAYING && _queuedFrames > 0) alSourcePlay(_source);
    Advance(seconds);
}

}  // namespace Liftwell::Desktop
