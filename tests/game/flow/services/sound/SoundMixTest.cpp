// What a player hears: the shipped catalogue is complete, in tune and synthesised; the first seconds of
// a played level, mixed as a device would be sent them, are written to a WAV and are neither silent
// nor clipped.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/CaptureBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/World.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/sound/SoundSettings.h"
#include "tests/engine/storage/TempFolder.h"

using namespace Halvex::Core;

namespace {

// The catalogue is loaded once from the default content folder and checked twice: first each
// listed effect by name, then the notes of all sounds together with the music. An effect name
// missing from the catalogue ends the test at once, because the clip loop dereferences the found
// element.
TEST(ShippedSounds, EveryEffectTheGameNamesIsThereSynthesisedShortAndInTune) {
    SoundSettings s = SoundSettings::Load(ContentLoader::DefaultContentDir());
    for (const char* name : {"ClickButton", "ElevatorRing", "FloorCompleted", "PlayerLabelMovement",
                             "PlayerLabelFinish", "Step"}) {
        SCOPED_TRACE(name);
        const AudioElement* e = s.Find(name);
        ASSERT_NE(e, nullptr);
        for (auto& clip : e->Clips()) {
            EXPECT_FALSE(clip->Samples.empty());
            EXPECT_LE(clip->Length(), 1.0f) << "an effect is short";
        }
    }
    ASSERT_TRUE(s.Music);
    EXPECT_GE(s.Music->Clips()[0]->Length(), 2.0f);

    // Every pitched note is a note of C major in equal temperament (A = 440 Hz), so any two sounds
    // that meet agree.
    const int major[] = {0, 2, 4, 5, 7, 9, 11};
    // These pointers lead into s.Sounds and s.Music, so s must stay alive and its list unchanged
    // while they are used. The music is held apart from the effects and has to be added by hand.
    std::vector<const AudioElement*> all;
    for (auto& e : s.Sounds) all.push_back(&e);
    all.push_back(s.Music.get());
    for (const AudioElement* e : all)
        for (auto& clip : e->Clips())
            for (auto& n : clip->Notes) {
                // A frequency of zero or less is a rest and has no logarithm to compare, and noise
                // has no pitch to be in tune.
                if (n.Frequency <= 0 || n.Wave == "noise") continue;
                // Twelve semitones make a doubling of frequency: 440 Hz gives 12 * log2(440 /
                // 261.6256), about 9, which is the A above middle C.
                double semis = 12 * std::log2(n.Frequency / 261.6256);  // from middle C
                double nearest = std::round(semis);
                EXPECT_NEAR(semis, nearest, 0.05) << e->Name() << " " << n.Frequency << " Hz is out of tune";
                // The remainder of a negative number is negative in C++, so 12 is added before the
                // second remainder. 220 Hz lies at -3: -3 % 12 is -3, plus 12 is 9, again an A.
                int degree = ((static_cast<int>(nearest) % 12) + 12) % 12;
                EXPECT_NE(std::find(std::begin(major), std::end(major), degree), std::end(major))
                    << e->Name() << " " << n.Frequency << " Hz is outside the key";
            }
}

// Runs the whole application in memory with a capturing audio backend, plays a level by its stored
// solution, and measures the captured samples.
TEST(PlayedLevelMix, TheFirstSecondsOfALevelAreWrittenToAWavNeitherSilentNorClipped) {
    Analytics::Reset();
    IAPManager::Reset();
    GameApplication::Options options;
    options.InMemory = true;
    auto app = std::make_unique<GameApplication>(options);
    Engine::World& world = app->GetWorld();
    constexpr float kSeconds = 8;
    auto capture = std::make_unique<Engine::CaptureBackend>(kSeconds);
    // The reference is taken before the pointer is moved into the world, and is usable only as
    // long as the world keeps the backend.
    Engine::CaptureBackend& mix = *capture;
    // The backend goes in before Start, so sounds begun during start-up are captured as well.
    world.SetAudio(std::move(capture));
    app->Start();
    ASSERT_TRUE(world.StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10));

    // Play the first shipped level's stored solution: rings, steps, completed floors over the music.
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (auto& f : fs::directory_iterator(ContentLoader::DefaultContentDir() / "levels" / "default"))
        if (f.path().extension() == ".json") files.push_back(f.path());
    // Directory iteration has no defined order; sorting makes "the first level" the same file on
    // every machine.
    std::sort(files.begin(), files.end());
    std::ifstream in(files.at(0));
    auto taps = nlohmann::json::parse(in).at("Solution").get<std::vector<int>>();
    Level& level = *app->Game()->CurrentLevel();
    app->Game()->StartGame();
    // The cast to a reference throws if the first elevator is of another type, which fails the
    // test instead of playing on a wrong object.
    auto& cabin = dynamic_cast<SimpleElevator&>(*level.Elevators[0]);
    auto idle = [&] { return ScenarioRunner::IsIdle(level); };
    for (int tap : taps) {
        // A tap is given only when the level has come to rest, and the step after MoveTo lets the
        // move begin before idleness is asked about again.
        ASSERT_TRUE(world.StepUntil(idle, 30));
        cabin.MoveTo(level.Floors.at(static_cast<size_t>(tap)));
        world.Step(Engine::kFixedStep);
    }
    while (mix.Captured().size() < static_cast<size_t>(kSeconds * mix.SampleRate()))
        world.Step(Engine::kFixedStep);

    LiftwellTests::TempFolder folder;
    std::string error;
    fs::path wav = folder.Path() / "level-mix.wav";
    ASSERT_TRUE(Engine::WavFile::Write(wav, mix.Captured(), mix.SampleRate(), error)) << error;
    // A 44-byte header is followed by two bytes for each captured sample.
    EXPECT_EQ(fs::file_size(wav), 44 + mix.Captured().size() * 2);

    const auto& samples = mix.Captured();
    double sum = 0;
    float peak = 0;
    for (float v : samples) {
        sum += static_cast<double>(v) * v;
        peak = std::max(peak, std::fabs(v));
    }
    // The loop that filled the capture guarantees a non-empty buffer, so the division is sound.
    // The root mean square shows lasting sound, where a single click would already give a high
    // peak.
    double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    ::testing::Test::RecordProperty("peak", std::to_string(peak));
    ::testing::Test::RecordProperty("rms", std::to_string(rms));
    EXPECT_LT(peak, 0.99f) << "the mix clips";
    EXPECT_GT(rms, 0.02) << "the mix is (nearly) silent";
    // More than the music: the level's effects started too.
    const std::vector<std::string> clips = world.Audio().StartedClips();
    std::set<std::string> started(clips.begin(), clips.end());
    EXPECT_TRUE(started.count("Music"));
    EXPECT_TRUE(started.count("ElevatorRing"));
    // From here on world, mix, level and cabin dangle. The static services are reset only after
    // the application that used them is gone.
    app.reset();
    Analytics::Reset();
    IAPManager::Reset();
}

TEST(WavFile, AnUnwritablePathIsReportedNotThrown) {
    std::string error;
    EXPECT_FALSE(Engine::WavFile::Write("/nonexistent-dir/x.wav", {0.0f}, 44100, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.wav"), std::string::npos);
}

}  // namespace
