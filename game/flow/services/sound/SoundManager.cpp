/*
 * Plays music through one dedicated source and effects through a pool of voices, all of them audio
 * sources on child nodes. Construct stores the settings and builds those sources, so it has to run
 * before anything can sound; until then the playing and stopping calls return early. Start ties
 * the music to the publisher's pause event, and OnDestroy ends that tie.
 */
#include "game/flow/services/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/flow/services/sound/SoundSettings.h"
#include "game/publisher/PublisherServices.h"

namespace Halvex::Core {

void SoundManager::Inject(Engine::Container& c) {
    c.Call(*this, &SoundManager::Construct);
}

void SoundManager::Construct(SoundSettings& soundSettings, Publisher::PublisherServices& publisher) {
    _soundSettings = &soundSettings;
    _publisher = &publisher;
    if (!_musicSource) _musicSource = &GetNode().AddChild("Music").AddComponent<Engine::AudioSource>();
    // Tops the pool up instead of rebuilding it: with 2 voices present and Voices at 5, a repeated
    // call adds "Voice 2" to "Voice 4". A lower count removes none.
    while (static_cast<int>(_soundSources.size()) < soundSettings.Voices)
        _soundSources.push_back(&GetNode()
                                     .AddChild("Voice " + std::to_string(_soundSources.size()))
                                     .AddComponent<Engine::AudioSource>());
}

void SoundManager::Start() {
    if (!_publisher) return;
    _musicPause = _publisher->Core().PauseGameMusicEvent.Connect([this](bool pause) {
        if (pause)
            PauseMusic();
        else
            ResumeMusic();
    });
}

void SoundManager::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the component.
    _musicPause.Reset();
}

void SoundManager::PlayMusic() {
    // Construct sets the settings and the music source together, so this check also covers a null
    // _musicSource below.
    if (!_soundSettings || !_soundSettings->Music) {
        Engine::Log::Error("[SoundManager]: music audio clip is missing");
        return;
    }
    _musicSource->SetClip(_soundSettings->Music->Clip(GetWorld().GetRandom()));
    _musicSource->Loop = true;
    _musicSource->Play();
}

bool SoundManager::IsAlreadySoundPlayed(const AudioElement& element) {
    for (auto* voice : _soundSources)
        if (voice->IsPlaying() && voice->Clip() == element.Clip(GetWorld().GetRandom())) return true;
    return false;
}

void SoundManager::PlaySound(const std::string& name, bool loop) {
    // An empty pool must leave here, since the modulo at the end would divide by zero.
    if (!_soundSettings || _soundSources.empty()) return;
    const AudioElement* element = _soundSettings->Find(name);
    if (!element || IsAlreadySoundPlayed(*element)) return;
    // Voices are taken in turn, busy or not: with 3 voices, index 2 is followed by 0, and whatever
    // voice 0 was playing is replaced. A skipped request does not advance the turn.
    Engine::AudioSource* voice = _soundSources[static_cast<size_t>(_nextIndex)];
    voice->Pitch = 1;
    voice->SetClip(element->Clip(GetWorld().GetRandom()));
    voice->Loop = loop;
    voice->Play();
    _nextIndex = (_nextIndex + 1) % static_cast<int>(_soundSources.size());
}

const std::shared_ptr<Engine::AudioClip>& SoundManager::GetClip(const std::string& name) {
    // Static because the method returns a reference, which a local empty pointer would leave
    // dangling.
    static const std::shared_ptr<Engine::AudioClip> kNone;
    const AudioElement* element = _soundSettings ? _soundSettings->Find(name) : nullptr;
    return element ? element->Clip(GetWorld().GetRandom()) : kNone;
}

void SoundManager::StopSound(const std::string& name) {
    const AudioElement* element = _soundSettings ? _soundSettings->Find(name) : nullptr;
    if (!element) return;
    // Stops at most one voice, the first match in pool order.
    for (auto* voice : _soundSources) {
        if (voice->Clip() == element->Clip(GetWorld().GetRandom()) && voice->IsPlaying()) {
            voice->Stop();
            voice->SetClip(nullptr);
            return;
        }
    }
}

void SoundManager::PauseMusic() {
    if (_musicSource) _musicSource->Pause();
}

void SoundManager::ResumeMusic() {
    if (_musicSource) _musicSource->UnPause();
}

void SoundManager::MusicOn(bool on) {
    if (_musicSource) _musicSource->Mute = !on;
}

void SoundManager::SoundOn(bool on) {
    // Muting only flags the voices; PlaySound does not consult _isMute and keeps assigning them.
    // Music is unaffected.
    for (auto* voice : _soundSources) voice->Mute = !on;
    _isMute = !on;
}

}  // namespace Halvex::Core
