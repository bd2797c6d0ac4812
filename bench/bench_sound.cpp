// Synthesising the whole shipped sound catalogue, as start-up does (target: at most 50 ms).

#include <benchmark/benchmark.h>

#include "engine/audio/ToneSynth.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/sound/SoundSettings.h"

namespace {

// Times sound synthesis in two ways: over clips already loaded, which leaves out the cost of
// loading, and as a full catalogue load repeated from the content directory.
void BM_SynthesiseShippedSounds(benchmark::State& state) {
    // Loading synthesises once; the loop re-synthesises every clip of the catalogue.
    Halvex::Core::SoundSettings settings =
        Halvex::Core::SoundSettings::Load(Halvex::Core::ContentLoader::DefaultContentDir());
    // Borrowed pointers: settings owns the clips, so it must outlive the loop.
    std::vector<Engine::AudioClip*> clips;
    for (auto& e : settings.Sounds)
        for (auto& c : e.Clips()) clips.push_back(c.get());
    // Music is optional, and its clips join the same list when it is set.
    if (settings.Music)
        for (auto& c : settings.Music->Clips()) clips.push_back(c.get());
    size_t samples = 0;
    for (auto _ : state) {
        // Reset each pass, so the counter reports the samples of one pass and not a sum that grows
        // with the iteration count.
        samples = 0;
        for (auto* c : clips) {
            Engine::ToneSynth::Synthesise(*c);
            samples += c->Samples.size();
        }
        benchmark::DoNotOptimize(samples);
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesiseShippedSounds)->Unit(benchmark::kMillisecond);

void BM_LoadSoundCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        // The result is local to the loop body, so destroying it is timed along with the load.
        auto settings = Halvex::Core::SoundSettings::Load(Halvex::Core::ContentLoader::DefaultContentDir());
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_LoadSoundCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
