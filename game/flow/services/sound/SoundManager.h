#pragma once
// SoundManager: the sound service: one music voice and a few effect voices used in turn. Lives for
// the whole run on a node kept across scene loads; a component owned by that node, registered in the
// application scope as ISoundManager.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/flow/services/sound/ISoundManager.h"

namespace Engine {
class AudioSource;
}
namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::Core {

struct SoundSettings;
class AudioElement;

class SoundManager : public Engine::Component, public ISoundManager {
public:
    void Inject(Engine::Container& c) override;
    // Creates the music voice and `settings.Voices` effect voices under its node; the publisher's
    // services pause the music while an advertisement plays.
    void Construct(SoundSettings& soundSettings, Publisher::PublisherServices& publisher);
    void Start() override;
    void OnDestroy() override;

    void PlayMusic() override;
    using ISoundManager::PlaySound;  // keeps the one-argument form visible here
    void PlaySound(const std::string& name, bool loop) override;
    const std::shared_ptr<Engine::AudioClip>& GetClip(const std::string& name) override;
    void StopSound(const std::string& name) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void MusicOn(bool on) override;
    void SoundOn(bool on) override;
    bool IsMute() const override { return _isMute; }

    bool IsAlreadySoundPlayed(const AudioElement& element);
    const std::vector<Engine::AudioSource*>& Voices() const { return _soundSources; }
    Engine::AudioSource* MusicSource() const { return _musicSource; }

private:
    Engine::AudioSource* _musicSource = nullptr;
    std::vector<Engine::AudioSource*> _soundSources;
    int _nextIndex = 0;
    SoundSettings* _soundSettings = nullptr;
    bool _isMute = false;
    Publisher::PublisherServices* _publisher = nullptr;
    Engine::Subscription _musicPause;
};

}  // namespace Halvex::Core
