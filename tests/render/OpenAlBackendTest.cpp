// The desktop's audio device: a device that does not open gives one warning line and the silent
// backend, and the game's sources still play and end through whichever backend opened.

#include <gtest/gtest.h>

#include "OpenAlBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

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
