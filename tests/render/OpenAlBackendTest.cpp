// The desktop's audio device: a device that does not open gives one warning line and the silent
// backend, and the game's sources still play and end through whichever backend opened.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "OpenAlBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

// OpenAL reads its configuration once per process, so this runs first: with OpenAL Soft's file
// writer as the device, the game's mix must arrive in the file (ctest runs each test on its own).
TEST(OpenAlBackend, AToneReachesTheDevice) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("liftwell-openal-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path wav = dir / "device.wav";
    std::ofstream(dir / "alsoft.conf") << "drivers = wave\n[wave]\nfile = " << wav.string() << "\n";
    ::setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
    {
        Engine::World world;
        std::unique_ptr<Engine::AudioBackend> backend = Liftwell::Desktop::OpenAlBackend::Open();
        if (!dynamic_cast<Liftwell::Desktop::OpenAlBackend*>(backend.get())) {
            fs::remove_all(dir);
            GTEST_SKIP() << "OpenAL was set up before this test in this process";
        }
        world.SetAudio(std::move(backend));
        auto clip = std::make_shared<Engine::AudioClip>();
        clip->Name = "Ring";
        clip->Notes = {{1046.5f, 0.3f, 0.5f, "sine"}};
        Engine::ToneSynth::Synthesise(*clip);
        auto& voice = world.CreateNode("voice").AddComponent<Engine::AudioSource>();
        voice.SetClip(clip);
        voice.Play();
        // The writer takes samples on real time.
        for (int i = 0; i < 40; ++i) {
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        EXPECT_FALSE(voice.IsPlaying());
    }
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 44u + 4096u);
    size_t loud = 0;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        auto v =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        loud += std::abs(static_cast<int>(v)) > 2000;
    }
    EXPECT_GT(loud, 1000u) << "the device file holds only silence";
    ::unsetenv("ALSOFT_CONF");
    fs::remove_all(dir);
}

void PlaysAndEnds(Engine::World& world) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->Name = "Ring";
    clip->Notes = {{1046.5f, 0.2f, 0.4f, "sine"}};
    Engine::ToneSynth::Synthesise(*clip);
    auto& voice = world.CreateNode("voice").AddComponent<Engine::AudioSource>();
    voice.SetClip(clip);
    voice.Play();
    world.StepSeconds(0.1);
    EXPECT_TRUE(voice.IsPlaying());
    world.StepSeconds(0.2);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(OpenAlBackend, ADeviceThatDoesNotOpenGivesOneWarningAndTheSilentBackend) {
    Engine::CaptureLog log;
    std::unique_ptr<Engine::AudioBackend> backend =
        Liftwell::Desktop::OpenAlBackend::Open("no such device here");
    ASSERT_TRUE(backend);
    EXPECT_EQ(dynamic_cast<Liftwell::Desktop::OpenAlBackend*>(backend.get()), nullptr);
    int warnings = 0;
    for (auto& r : log.Records()) warnings += r.Level == Engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains("the game runs silent", Engine::LogLevel::Warning));
    Engine::World world;
    world.SetAudio(std::move(backend));
    PlaysAndEnds(world);
    EXPECT_EQ(world.Audio().StartedCount(), 1u);
}

TEST(OpenAlBackend, TheDefaultDeviceOrItsFallbackPlaysTheGamesSources) {
    Engine::World world;
    world.SetAudio(Liftwell::Desktop::OpenAlBackend::Open());
    PlaysAndEnds(world);
}

}  // namespace
