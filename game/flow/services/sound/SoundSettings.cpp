/*
 * Turns the sound catalogue's JSON into ready-to-play settings and looks effects up in them. Load
 * parses the text and hands the music and each effect to ReadElement, which checks every note,
 * synthesises the clips and returns the finished element. Checking comes before synthesis, and the
 * first bad value ends the load with an exception, so no partly filled settings reach the caller.
 * Playback then uses Find to get an element and Clip to choose one of its variants.
 */
#include "game/flow/services/sound/SoundSettings.h"

#include <nlohmann/json.hpp>

#include "engine/audio/ToneSynth.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"

namespace Halvex::Core {

const std::shared_ptr<Engine::AudioClip>& AudioElement::Clip(Engine::Random& random) const {
    // Static because the function returns a reference: the empty pointer has to outlive the call.
    static const std::shared_ptr<Engine::AudioClip> kNone;
    if (clips.empty()) return kNone;
    // A single clip is returned without a draw, so it leaves the random sequence where it was.
    if (clips.size() < 2) return clips[0];
    return clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

namespace {
using Json = nlohmann::json;
constexpr float kMaxFrequency = 20000;
constexpr float kMaxNoteSeconds = 10;
constexpr float kMaxClipSeconds = 60;

// `path` is the element's JSON pointer and grows on the way down, so a bad frequency in the second
// note of the third effect's first clip is reported at "/Sounds/2/clips/0/notes/1/0".
AudioElement ReadElement(const Json& value, const std::string& file, const std::string& path) {
    if (!value.is_object()) throw ContentError(file, path, "expected an object with \"name\" and \"clips\"");
    auto name = value.find("name");
    if (name == value.end() || !name->is_string())
        throw ContentError(file, path + "/name", "expected a string");
    auto clips = value.find("clips");
    if (clips == value.end() || !clips->is_array() || clips->empty())
        throw ContentError(file, path + "/clips", "expected a non-empty array of clips");
    std::vector<std::shared_ptr<Engine::AudioClip>> out;
    for (size_t i = 0; i < clips->size(); ++i) {
        const Json& c = (*clips)[i];
        std::string cp = path + "/clips/" + std::to_string(i);
        auto clip = std::make_shared<Engine::AudioClip>();
        // Variants of one element all carry its name, so the name alone does not tell them apart.
        clip->Name = name->get<std::string>();
        std::string wave = c.value("wave", "sine");
        if (wave != "sine" && wave != "triangle" && wave != "square" && wave != "noise")
            throw ContentError(file, cp + "/wave",
                               "unknown wave '" + wave + "' (sine, triangle, square or noise)");
        auto notes = c.find("notes");
        if (notes == c.end() || !notes->is_array() || notes->empty())
            throw ContentError(file, cp + "/notes",
                               "expected a non-empty array of [frequency, seconds, volume]");
        for (size_t n = 0; n < notes->size(); ++n) {
            const Json& note = (*notes)[n];
            if (!note.is_array() || note.size() != 3 || !note[0].is_number() || !note[1].is_number() ||
                !note[2].is_number())
                throw ContentError(file, cp + "/notes/" + std::to_string(n),
                                   "expected [frequency, seconds, volume]");
            float frequency = note[0].get<float>(), seconds = note[1].get<float>(),
                  volume = note[2].get<float>();
            std::string np = cp + "/notes/" + std::to_string(n);
            // Checked here so a typo gives a message, not silence or a clip too long to synthesise.
            if (!(frequency >= 0 && frequency <= kMaxFrequency))
                throw ContentError(file, np + "/0", "a frequency from 0 (a rest) to 20000 Hz");
            // Unlike frequency and volume, a duration may not be zero: a rest is a note of
            // frequency 0 that still takes time.
            if (!(seconds > 0 && seconds <= kMaxNoteSeconds))
                throw ContentError(file, np + "/1", "a duration above 0 and at most 10 seconds");
            if (!(volume >= 0 && volume <= 1)) throw ContentError(file, np + "/2", "a volume from 0 to 1");
            clip->Notes.push_back({frequency, seconds, volume, wave});
        }
        // Notes that pass one by one can still add up to too much: seven of 10 seconds make 70.
        if (clip->Length() > kMaxClipSeconds)
            throw ContentError(file, cp + "/notes", "a clip lasts at most 60 seconds");
        // Needs the complete note list, so it follows the loop and the length check.
        Engine::ToneSynth::Synthesise(*clip);
        out.push_back(std::move(clip));
    }
    return AudioElement(name->get<std::string>(), std::move(out));
}
}  // namespace

SoundSettings SoundSettings::Load(const std::filesystem::path& contentDir, const std::string& file) {
    Json root = ContentLoader::ParseJson(ContentLoader::ReadText(contentDir / file), file);
    if (!root.is_object()) throw ContentError(file, "", "expected an object");
    SoundSettings settings;
    if (auto v = root.find("Voices"); v != root.end()) {
        if (!v->is_number_integer() || v->get<int>() < 1)
            throw ContentError(file, "/Voices", "expected a positive integer");
        settings.Voices = v->get<int>();
    }
    // A null "Music" counts as absent and leaves the pointer empty, so users must test it; a null
    // "Voices" or "Sounds" is refused.
    if (auto m = root.find("Music"); m != root.end() && !m->is_null())
        settings.Music = std::make_shared<AudioElement>(ReadElement(*m, file, "/Music"));
    if (auto s = root.find("Sounds"); s != root.end()) {
        if (!s->is_array()) throw ContentError(file, "/Sounds", "expected an array");
        for (size_t i = 0; i < s->size(); ++i)
            settings.Sounds.push_back(ReadElement((*s)[i], file, "/Sounds/" + std::to_string(i)));
    }
    return settings;
}

// Exact, case-sensitive match; with duplicate names, which Load accepts, the first wins. The
// pointer refers into Sounds, so adding elements or destroying the settings can invalidate it.
const AudioElement* SoundSettings::Find(const std::string& name) const {
    for (auto& e : Sounds)
        if (e.Name() == name) return &e;
    return nullptr;
}

}  // namespace Halvex::Core
