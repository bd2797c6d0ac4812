// Sources end on time through the silent backend, the backend's and the haptics' logs stay bounded,
// and the synthesiser and mixer give clean, bounded samples.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Haptics.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CaptureBackend.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

// Builds a clip of one 440 Hz sine note and synthesises it straight away, so its playing length is
// the note's duration at pitch 1. The shared pointer lets a test hand the clip to a source and
// drop its own reference.
std::shared_ptr<Engine::AudioClip> Tone(const std::string& name, float seconds, float volume = 0.5f) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->Name = name;
    clip->Notes = {{440, seconds, volume, "sine"}};
    Engine::ToneSynth::Synthesise(*clip);
    return clip;
}

// A new world for each test means the active list and StartedCount begin empty, so expected counts
// cover that test's own plays alone.
class AudioWorld : public ::testing::Test {
protected:
    Engine::AudioSource& Source(std::shared_ptr<Engine::AudioClip> clip) {
        auto& s = world.CreateNode("voice").AddComponent<Engine::AudioSource>();
        s.SetClip(std::move(clip));
        return s;
    }
    Engine::World world;
};

// The 0.25 s clip is checked at 0.2 s, still playing, and at 0.3 s, ended and gone from the active
// list. The second Play counts as a new start.
TEST_F(AudioWorld, AOneShotStopsAtItsEndAndCanPlayAgain) {
    auto& s = Source(Tone("Ring", 0.25f));
    s.Play();
    world.StepSeconds(0.2);
    EXPECT_TRUE(s.IsPlaying());
    world.StepSeconds(0.1);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(world.Audio().Active().empty());
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(world.Audio().StartedCount(), 2u);
}

// Pitch divides the playing time: 0.4 s at pitch 2 lasts 0.2 s, so it is over by 0.3 s. The 0.1 s
// loop is still going after 2.3 s, and its Time wraps to stay below the clip length.
TEST_F(AudioWorld, PitchShortensAOneShotAndALoopNeverEnds) {
    auto& fast = Source(Tone("Fast", 0.4f));
    fast.Pitch = 2;
    auto& loop = Source(Tone("Loop", 0.1f));
    loop.Loop = true;
    fast.Play();
    loop.Play();
    world.StepSeconds(0.3);
    EXPECT_FALSE(fast.IsPlaying());
    world.StepSeconds(2);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_LT(loop.Time, 0.1);
}

TEST_F(AudioWorld, APausedSourceKeepsItsPlaceAndGoesOnFromIt) {
    auto& s = Source(Tone("Music", 0.5f));
    s.UnPause();  // not paused: nothing
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    world.StepSeconds(0.3);
    s.Pause();
    // Compared exactly after a paused second, because a paused source must not advance at all.
    double at = s.Time;
    world.StepSeconds(1);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_DOUBLE_EQ(s.Time, at);
    s.UnPause();
    EXPECT_TRUE(s.IsPlaying());
    // Played time is now 0.3 + 0.15 = 0.45 s of 0.5 s; the next 0.1 s passes the end. Were the
    // paused second counted, or the place lost, one of these checks would fail.
    world.StepSeconds(0.15);
    EXPECT_TRUE(s.IsPlaying());
    world.StepSeconds(0.1);
    EXPECT_FALSE(s.IsPlaying());
}

// The clip lasts 1 s and only 0.1 s is stepped, so the source leaves the active list because its
// node was destroyed, not because the sound ran out.
TEST_F(AudioWorld, ASourceDestroyedWhilePlayingLeavesTheBackend) {
    auto& node = world.CreateNode("gone");
    auto& s = node.AddComponent<Engine::AudioSource>();
    s.SetClip(Tone("Gone", 1));
    s.Play();
    node.Destroy();
    world.StepSeconds(0.1);
    EXPECT_TRUE(world.Audio().Active().empty());
}

TEST(AudioRecords, TheStartLogAndTheHapticsLogKeepOnlyTheLatestEntries) {
    Engine::World world;
    auto& s = world.CreateNode("voice").AddComponent<Engine::AudioSource>();
    Engine::Haptics& haptics = world.GetHaptics();
    // Four times the limit makes the start log wrap repeatedly, while StartedCount must still give
    // the full total.
    const size_t plays = Engine::AudioBackend::RecordLimit * 4;
    for (size_t i = 0; i < plays; ++i) {
        s.SetClip(Tone("clip" + std::to_string(i), 0.01f));
        s.Play();
        // Only the last haptic is Success, so finding it at the back shows that the newest entries
        // are the ones kept.
        haptics.Play(i + 1 == plays ? Engine::HapticType::Success : Engine::HapticType::SoftImpact);
    }
    // Oldest first, across the ring's wrap; a cleared log starts again from the next start.
    const std::vector<std::string> clips = world.Audio().StartedClips();
    ASSERT_EQ(clips.size(), Engine::AudioBackend::RecordLimit);
    for (size_t i = 0; i < clips.size(); ++i)
        EXPECT_EQ(clips[i], "clip" + std::to_string(plays - Engine::AudioBackend::RecordLimit + i));
    EXPECT_EQ(world.Audio().StartedCount(), plays);
    world.Audio().ClearRecord();
    s.SetClip(Tone("after", 0.01f));
    s.Play();
    EXPECT_EQ(world.Audio().StartedClips(), std::vector<std::string>{"after"});
    EXPECT_EQ(haptics.Played().size(), Engine::Haptics::RecordLimit);
    EXPECT_EQ(haptics.Played().back(), Engine::HapticType::Success);
    EXPECT_EQ(haptics.PlayedCount(), plays);
}

TEST(ToneSynth, NotesLastTheirDurationsStartAndEndSilentAndStayInRange) {
    for (const char* wave : {"sine", "triangle", "square", "noise"}) {
        SCOPED_TRACE(wave);
        // The middle note, with zero frequency and volume, is a rest. The total is 0.1 + 0.05 +
        // 0.1 = 0.25 s, or 11025 samples at 44100 Hz.
        std::vector<Engine::ToneNote> notes = {
            {523.25f, 0.1f, 1, wave}, {0, 0.05f, 0, wave}, {659.25f, 0.1f, 1, wave}};
        auto out = Engine::ToneSynth::Render(notes, 44100);
        ASSERT_EQ(out.size(), static_cast<size_t>(std::lround(0.25 * 44100)));
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f);
        // A lower bound as well, since silent output would pass every other check on the samples.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(std::fabs(out.front()), 0.01f);
        EXPECT_LT(std::fabs(out[static_cast<size_t>(0.1 * 44100) - 1]), 0.02f);  // a note releases to silence
        EXPECT_LT(std::fabs(out.back()), 0.02f);
    }
    // Bad durations and volumes give silence, not a crash.
    EXPECT_TRUE(Engine::ToneSynth::Render({{440, -1, 2, "sine"}}, 44100).empty());
}

TEST_F(AudioWorld, TheMixFollowsMuteVolumeAndPositionAndIsHeldInsideFullScale) {
    auto& a = Source(Tone("A", 1, 1));
    auto& b = Source(Tone("B", 1, 1));
    auto& c = Source(Tone("C", 1, 1));
    a.Play();
    b.Play();
    c.Play();
    world.StepSeconds(0.2);
    std::vector<float> out;
    // Mixes the current voices afresh at each call. The world is not stepped between calls, so a
    // change in the peak comes from the Mute and Volume values, which are read when mixing.
    auto peak = [&] {
        Engine::AudioMixer::Mix(world.Audio().Active(), 44100, 1.0f, out, 2000);
        float p = 0;
        for (float v : out) p = std::max(p, std::fabs(v));
        return p;
    };
    EXPECT_FLOAT_EQ(peak(), 1.0f);  // three loud tones together are held at full scale
    // Leaves only the first tone audible. Its peak must be strictly below 1, so one loud tone does
    // not reach the ceiling that three together hit.
    b.Mute = true;
    c.Volume = 0;
    float one = peak();
    EXPECT_GT(one, 0.2f);
    EXPECT_LT(one, 1.0f);
    a.Mute = true;
    EXPECT_FLOAT_EQ(peak(), 0.0f);
}

TEST(CaptureBackend, KeepsTheMixUpToItsLimit) {
    Engine::World world;
    auto capture = std::make_unique<Engine::CaptureBackend>(0.5f);
    // Taken before ownership moves to the world; moving the unique_ptr leaves the backend object
    // where it is, so the reference stays valid.
    Engine::CaptureBackend& backend = *capture;
    // Installed before Play, so the start of the sound reaches the capturing backend.
    world.SetAudio(std::move(capture));
    auto& s = world.CreateNode("voice").AddComponent<Engine::AudioSource>();
    s.SetClip(Tone("Ring", 0.2f));
    s.Play();
    world.StepSeconds(1);
    // One second is stepped, but the 0.5 s limit keeps 0.5 × 44100 = 22050 samples. The 0.2 s clip
    // ends near sample 8820, so the first 8000 lie inside the tone and those from 10000 on lie
    // after it.
    ASSERT_EQ(backend.Captured().size(), 22050u);
    float early = 0, late = 0;
    for (size_t i = 0; i < 8000; ++i) early = std::max(early, std::fabs(backend.Captured()[i]));
    for (size_t i = 10000; i < 22050; ++i) late = std::max(late, std::fabs(backend.Captured()[i]));
    EXPECT_GT(early, 0.1f);
    EXPECT_EQ(late, 0.0f);  // the one-shot ended
    EXPECT_FALSE(s.IsPlaying());
}

}  // namespace
