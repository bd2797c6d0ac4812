#pragma once
// SoundSettings: the sound catalogue (content/sounds/sounds.json): named effects and the music,
// each one or more clips (synthesised tones). Read once at start-up; owned by the application scope.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace Halvex::Core {

class AudioElement {
public:
    AudioElement() = default;
    AudioElement(std::string name, std::vector<std::shared_ptr<Engine::AudioClip>> clips)
        : clips(std::move(clips)), name(std::move(name)) {}
    const std::string& Name() const { return name; }
    // The only clip, or one drawn at random on every call when there are several.
    // A reference into the element: no count of the clip's owners changes.
    const std::shared_ptr<Engine::AudioClip>& Clip(Engine::Random& random) const;
    const std::vector<std::shared_ptr<Engine::AudioClip>>& Clips() const { return clips; }

private:
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    std::string name;
};

struct SoundSettings {
    static constexpr const char* DefaultFile = "sounds/sounds.json";

    std::vector<AudioElement> Sounds;
    std::shared_ptr<AudioElement> Music;  // may be missing
    int Voices = 4;                       // effect voices of the sound service

    // Throws ContentError naming the file, the JSON path and the fault.
    static SoundSettings Load(const std::filesystem::path& contentDir, const std::string& file = DefaultFile);
    const AudioElement* Find(const std::string& name) const;
};

}  // namespace Halvex::Core
