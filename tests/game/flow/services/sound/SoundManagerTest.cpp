// The sound service over a small catalogue on three voices: names, the already-playing rule, voices in
// turn, mute, looped effects stopped by name, and the music paused while an advertisement plays.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/flow/services/sound/SoundManager.h"
#include "game/flow/services/sound/SoundSettings.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

using Halvex::Core::AudioElement;
using Halvex::Core::SoundManager;

// Makes a clip of one sine note. The length matters most: the tests step the world past or short
// of it to decide whether the clip is still sounding.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->Name = name;
    clip->Notes = {{523.25f, seconds, 0.5f, "sine"}};
    Engine::ToneSynth::Synthesise(*clip);
    return clip;
}

// Wraps a single clip, so playing an element leaves no choice about which clip is heard.
AudioElement Element(const std::string& name, float seconds) {
    return AudioElement(name, {Clip(name, seconds)});
}

// Puts a SoundManager with three voices into the publisher fixture's world, so that advertisements
// and sounds run on the same stepped clock.
class SoundManagerTest : public LiftwellTests::PublisherFixture {
protected:
    void SetUp() override {
        Halvex::Publisher::PublisherSettings ps;
        // The advertisement tests step the world against these two seconds.
        ps.InterstitialSeconds = 2;
        StartPublisher(ps).Core().Setup();
        _settings.Voices = 3;
        _settings.Sounds = {Element("ClickButton", 0.1f), Element("ElevatorRing", 0.5f),
                            Element("FloorCompleted", 0.5f), Element("PlayerLabelMovement", 0.2f),
                            Element("ClickButton", 3.0f)};  // a later duplicate name is never found
        _settings.Music = std::make_shared<AudioElement>(Element("Music", 2.0f));
        _sound = &_world.CreateNode("[SoundManager]").AddComponent<SoundManager>();
        // The manager goes on using this _settings object and takes no snapshot: a later test
        // clears Music after this call and expects the manager to notice.
        _sound->Construct(_settings, *_publisher);
        _world.Step(Engine::kFixedStep);  // its first frame subscribes to the advertisements' pause
        // Sets the started count back, so the tests count their own sounds from zero.
        _world.Audio().ClearRecord();
    }
    // Counts effects alone; the music has a source of its own outside Voices().
    int PlayingVoices() const {
        int n = 0;
        for (auto* v : _sound->Voices()) n += v->IsPlaying() ? 1 : 0;
        return n;
    }

    Halvex::Core::SoundSettings _settings;
    SoundManager* _sound = nullptr;
};

TEST_F(SoundManagerTest, AnUnknownNamePlaysAndStopsNothingAndRaisesNoError) {
    Engine::CaptureLog log;
    // Names must match exactly: wrong case, a trailing space and an empty name all count as
    // unknown.
    for (const char* name : {"Nope", "clickbutton", "ClickButton ", ""}) {
        SCOPED_TRACE(name);
        _sound->PlaySound(name);
        _sound->StopSound(name);
        EXPECT_EQ(_sound->GetClip(name), nullptr);
    }
    _world.StepSeconds(0.1);
    EXPECT_EQ(PlayingVoices(), 0);
    EXPECT_EQ(_world.Audio().StartedCount(), 0u);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(_sound->GetClip("ClickButton"), _settings.Sounds[0].Clips()[0]);  // the first of the name
}

TEST_F(SoundManagerTest, TheSameClipTwiceWhileSoundingPlaysOnceAndAgainOnceItHasEnded) {
    _sound->PlaySound("ElevatorRing");
    _world.StepSeconds(0.2);
    // The ring lasts 0.5 seconds and 0.2 have passed, so the clip is still sounding and this
    // request is dropped.
    _sound->PlaySound("ElevatorRing");
    EXPECT_EQ(PlayingVoices(), 1);
    EXPECT_EQ(_world.Audio().StartedCount(), 1u);
    _sound->PlaySound("ClickButton");
    EXPECT_EQ(_sound->Voices()[1]->ClipName(), "ClickButton") << "the refused play kept the voice's turn";

    // A one-shot frees its voice at its end, so the effect is heard every time it is asked for.
    _world.StepSeconds(0.4);
    // 0.6 seconds after the start both have run out: the ring ended at 0.5 and the click, begun at
    // 0.2, at 0.3.
    EXPECT_EQ(PlayingVoices(), 0);
    for (int i = 0; i < 3; ++i) {
        _sound->PlaySound("ElevatorRing");
        EXPECT_EQ(PlayingVoices(), 1);
        _world.StepSeconds(0.6);
    }
    // The first ring, the click and the three rings of the loop; the refused request is not
    // counted.
    EXPECT_EQ(_world.Audio().StartedCount(), 5u);
}

TEST_F(SoundManagerTest, TheFourthEffectOnThreeVoicesCutsOffTheFirst) {
    _sound->PlaySound("ClickButton");
    _sound->PlaySound("ElevatorRing");
    _sound->PlaySound("FloorCompleted");
    _sound->PlaySound("PlayerLabelMovement");
    const auto& v = _sound->Voices();
    ASSERT_EQ(v.size(), 3u);
    // Voices are taken in turn, so the fourth effect comes back to index 0 and replaces the click.
    // No time passes between the calls, so every voice was still busy.
    EXPECT_EQ(v[0]->ClipName(), "PlayerLabelMovement");
    EXPECT_EQ(v[1]->ClipName(), "ElevatorRing");
    EXPECT_EQ(v[2]->ClipName(), "FloorCompleted");
    EXPECT_EQ(PlayingVoices(), 3);
    EXPECT_DOUBLE_EQ(v[0]->Pitch, 1);
}

TEST_F(SoundManagerTest, SoundOffMutesPlayingVoicesAndLeavesTheMusicAlone) {
    _sound->PlayMusic();
    _sound->PlaySound("ElevatorRing");
    _sound->SoundOn(false);
    EXPECT_TRUE(_sound->IsMute());
    for (auto* v : _sound->Voices()) EXPECT_TRUE(v->Mute);
    // A muted voice keeps running, so an effect that is still going can be heard again once sound
    // is back on.
    EXPECT_TRUE(_sound->Voices()[0]->IsPlaying()) << "muted, not stopped";
    EXPECT_FALSE(_sound->MusicSource()->Mute);
    EXPECT_TRUE(_sound->MusicSource()->IsPlaying());

    _sound->SoundOn(true);
    EXPECT_FALSE(_sound->IsMute());
    for (auto* v : _sound->Voices()) EXPECT_FALSE(v->Mute);

    // The reverse case: the music switch leaves the voices alone, so the two settings are
    // independent.
    _sound->MusicOn(false);
    EXPECT_TRUE(_sound->MusicSource()->Mute);
    EXPECT_FALSE(_sound->Voices()[0]->Mute);
    _sound->MusicOn(true);
    EXPECT_FALSE(_sound->MusicSource()->Mute);
}

TEST_F(SoundManagerTest, TheMusicPausesForAnAdvertisementAndGoesOnFromWhereItWas) {
    _sound->PlayMusic();
    Engine::AudioSource& music = *_sound->MusicSource();
    EXPECT_TRUE(music.Loop);
    _world.StepSeconds(0.5);
    _publisher->Interstitials().Show("LevelRestart", [] {});
    EXPECT_TRUE(music.IsPaused());
    // Remembers the position at which the pause took hold; it must stay there while the
    // advertisement shows.
    double at = music.Time;
    _world.StepSeconds(1);
    EXPECT_DOUBLE_EQ(music.Time, at);
    // Together 2.2 seconds, so the two-second advertisement has ended and the music has run on for
    // about 0.2. That is why the position must lie above the remembered one but less than 0.3
    // beyond it.
    _world.StepSeconds(1.2);
    EXPECT_FALSE(_publisher->Ads().IsShowing());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(music.Time, at);
    EXPECT_LT(music.Time, at + 0.3);
    // Far longer than the two-second clip, so without looping the music would have ended by now.
    _world.StepSeconds(5);
    EXPECT_TRUE(music.IsPlaying()) << "the music loops";
}

TEST_F(SoundManagerTest, AnAdvertisementBeforeAnyMusicStartsNone) {
    _publisher->Interstitials().Show("LevelRestart", [] {});
    // Steps past the end of the advertisement, because resuming is the moment at which music that
    // was not playing could start by mistake.
    _world.StepSeconds(2.5);
    EXPECT_FALSE(_sound->MusicSource()->IsPlaying());
}

TEST_F(SoundManagerTest, ALoopedEffectPlaysUntilStoppedByName) {
    _sound->PlaySound("PlayerLabelMovement", true);
    // Five times the length of the 0.2 second clip, so without the loop argument the voice would
    // be silent by now.
    _world.StepSeconds(1);
    Engine::AudioSource& v = *_sound->Voices()[0];
    EXPECT_TRUE(v.IsPlaying());
    _sound->StopSound("ElevatorRing");  // not playing: nothing
    EXPECT_TRUE(v.IsPlaying());
    _sound->StopSound("PlayerLabelMovement");
    EXPECT_FALSE(v.IsPlaying());
    // Stopping also takes the clip off the voice.
    EXPECT_EQ(v.Clip(), nullptr);
}

TEST_F(SoundManagerTest, MissingMusicIsLoggedAndPlaysNothing) {
    // Cleared after Construct, so the missing music is noticed when it is asked for, with an error
    // in the log and no exception.
    _settings.Music.reset();
    Engine::CaptureLog log;
    _sound->PlayMusic();
    EXPECT_TRUE(log.Contains("[SoundManager]: music audio clip is missing", Engine::LogLevel::Error));
    EXPECT_FALSE(_sound->MusicSource()->IsPlaying());
}

}  // namespace
