// Simulated advertisements: they play on real time, show what is on screen, pause the music, and
// call back exactly once; the banner reports its height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/publisher/PublisherFixture.h"

namespace {

using namespace Halvex::Publisher;

// Each test gets a publisher that is already set up, with rewarded advertisements of 3 s,
// interstitials of 2 s and a banner height of 160. Every pause event is recorded as true for
// pausing the music and false for resuming it, so one full advertisement leaves the pair true,
// false.
class NvkAdsTest : public LiftwellTests::PublisherFixture {
protected:
    void SetUp() override {
        PublisherSettings settings;
        settings.RewardedSeconds = 3;
        settings.InterstitialSeconds = 2;
        settings.BannerHeight = 160;
        StartPublisher(settings).Core().Setup();
        _music = _publisher->Core().PauseGameMusicEvent.Connect(
            [this](bool pause) { _musicPauses.push_back(pause); });
    }

    std::vector<bool> _musicPauses;
    Engine::Subscription _music;
};

TEST_F(NvkAdsTest, ARewardedAdPlaysItsTimeOnRealTimeThenRewardsOnce) {
    std::vector<bool> results;
    _world.SetTimeScale(0);  // a paused game does not hold the advertisement up
    ASSERT_TRUE(_publisher->RewardedAds().IsReady());
    _publisher->RewardedAds().Show("ExtraMoney", [&](bool earned) { results.push_back(earned); });

    auto shown = _publisher->Ads().Current();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Kind, AdKind::Rewarded);
    EXPECT_EQ(shown->Placement, "ExtraMoney");
    EXPECT_DOUBLE_EQ(shown->SecondsLeft, 3);
    // The advertisement on screen makes the next one unavailable, although the RewardedReady
    // switch was not touched.
    EXPECT_FALSE(_publisher->RewardedAds().IsReady()) << "one advertisement at a time";
    EXPECT_EQ(_musicPauses, std::vector<bool>{true});

    _world.StepFrames(120);  // 2 s
    EXPECT_TRUE(results.empty());
    // 120 frames at 60 per second use up 2 of the 3 seconds. The tolerance absorbs rounding from
    // adding up many small frame steps.
    EXPECT_NEAR(_publisher->Ads().Current()->SecondsLeft, 1, 1e-3);

    // The total is now 190 frames, about 3.17 s, which is just past the 3 s length.
    _world.StepFrames(70);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(_publisher->Ads().IsShowing());
    EXPECT_EQ(_musicPauses, (std::vector<bool>{true, false}));

    // Five more seconds would expose a second reward from an advertisement that had not been
    // cleared.
    _world.StepFrames(300);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(NvkAdsTest, ClosingARewardedAdEarlyEarnsNothing) {
    struct Case {
        const char* name;
        bool switchClosesEarly;
        bool playerClosesAfterOneSecond;
        double secondsToEnd;
    };
    // The first row ends by itself at 1.5 s, half of the 3 s length. In the second the player
    // closes after 60 frames, and the extra wait brings that run to about 2.05 s, still short of a
    // full play.
    const Case cases[] = {{"switch", true, false, 1.5}, {"player", false, true, 1.0}};
    for (const Case& c : cases) {
        _publisher->Settings().RewardedClosesEarly = c.switchClosesEarly;
        std::vector<bool> results;
        _publisher->RewardedAds().Show("SkipLevel", [&](bool earned) { results.push_back(earned); });
        if (c.playerClosesAfterOneSecond) {
            _world.StepFrames(60);
            _publisher->Ads().CloseEarly();
        }
        // The 0.05 s margin keeps frame rounding from leaving the end one step short.
        _world.StepSeconds(c.secondsToEnd + 0.05);
        EXPECT_EQ(results, std::vector<bool>{false}) << c.name;
        EXPECT_FALSE(_publisher->Ads().IsShowing()) << c.name;
        // Waits a whole advertisement length longer, so a reward still due at the normal end would
        // show up as a second result.
        _world.StepSeconds(3);
        EXPECT_EQ(results.size(), 1u) << c.name;
    }
}

TEST_F(NvkAdsTest, WithNothingReadyARewardedRequestIsRefusedAtOnce) {
    // The world is not stepped in here, so the refusal has to arrive inside Show itself. A failed
    // ASSERT leaves only this lambda, and the remaining cases still run.
    auto expectRefused = [&](const char* name) {
        ASSERT_FALSE(_publisher->RewardedAds().IsReady()) << name;
        std::vector<bool> results;
        _publisher->RewardedAds().Show("SkipLevel", [&](bool earned) { results.push_back(earned); });
        EXPECT_EQ(results, std::vector<bool>{false}) << name;
        EXPECT_FALSE(_publisher->Ads().IsShowing()) << name;
    };

    // Settings are changed on the running publisher and take effect at the next request. Each
    // switch is put back afterwards, so every case has a single reason to be refused.
    _publisher->Settings().RewardedReady = false;
    expectRefused("RewardedReady off");
    _publisher->Settings().RewardedReady = true;

    _publisher->Settings().AdsOff = true;
    expectRefused("advertisements off");
    _publisher->Settings().AdsOff = false;

    // Starting again without calling Setup on the Core is the whole case here; the default
    // settings are used.
    StartPublisher();  // not set up yet
    expectRefused("before Setup");
    EXPECT_TRUE(_musicPauses.empty());
}

TEST_F(NvkAdsTest, AnInterstitialLetsTheGameContinueOnceAfterItPlayed) {
    int continued = 0;
    _publisher->Interstitials().Show("LevelRestart", [&] { ++continued; });
    ASSERT_TRUE(_publisher->Ads().Current());
    EXPECT_EQ(_publisher->Ads().Current()->Kind, AdKind::Interstitial);
    EXPECT_EQ(_publisher->Ads().Current()->Placement, "LevelRestart");

    // A second request while it plays does not wait for it.
    int second = 0;
    _publisher->Interstitials().Show("LevelRestart", [&] { ++second; });
    // The refused request still calls back at once, because a caller waiting to restart its level
    // would otherwise hang. The first advertisement keeps playing.
    EXPECT_EQ(second, 1);

    // 1.9 s is just short of the 2 s length, and the following 0.2 s takes the total to 2.1 s.
    _world.StepSeconds(1.9);
    EXPECT_EQ(continued, 0);
    _world.StepSeconds(0.2);
    EXPECT_EQ(continued, 1);
    _world.StepSeconds(5);
    EXPECT_EQ(continued, 1);
    // Only one pair of pauses for two requests: the one that was turned away never touched the
    // music.
    EXPECT_EQ(_musicPauses, (std::vector<bool>{true, false}));
    // The count is of requests, not of advertisements played, so the refused one is included.
    EXPECT_EQ(_publisher->Interstitials().RequestCount(), 2);
}

TEST_F(NvkAdsTest, WithAdvertisementsOffAnInterstitialContinuesAtOnce) {
    _publisher->Settings().AdsOff = true;
    int continued = 0;
    _publisher->Interstitials().Show("LevelRestart", [&] { ++continued; });
    // No time has passed, so the callback ran inside Show, and the game goes on as if an
    // advertisement had ended.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(_publisher->Ads().IsShowing());
    EXPECT_TRUE(_musicPauses.empty());
}

TEST_F(NvkAdsTest, TheNextAdvertisementCanStartFromTheCallbackOfThePrevious) {
    std::vector<std::string> ended;
    _publisher->Interstitials().Show("LevelCompleteContinue", [&] {
        ended.push_back("interstitial");
        // This works only if the interstitial is already cleared when its callback runs. If it
        // still counted as showing, the request would be refused at once and "none" would be
        // recorded.
        _publisher->RewardedAds().Show("ExtraMoney",
                                       [&](bool earned) { ended.push_back(earned ? "reward" : "none"); });
    });
    _world.StepSeconds(2.05);
    ASSERT_TRUE(_publisher->Ads().Current());
    EXPECT_EQ(_publisher->Ads().Current()->Placement, "ExtraMoney");
    // The rewarded advertisement started when the interstitial ended, so its own 3 s are counted
    // from there.
    _world.StepSeconds(3.05);
    EXPECT_EQ(ended, (std::vector<std::string>{"interstitial", "reward"}));
    // The music resumes for the first advertisement before the second pauses it, so pauses and
    // resumes stay paired even when advertisements follow each other directly.
    EXPECT_EQ(_musicPauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(NvkAdsTest, TheBannerReportsItsHeightWhenItComesAndGoes) {
    std::vector<int> heights;
    auto sub = _publisher->Banners().OnStatusChangeEvent.Connect([&](int h) { heights.push_back(h); });
    _publisher->Banners().Show();
    // Repeating Show or Hide changes nothing and raises no event, so four calls give just two
    // heights: 160 when it appears and 0 when it goes.
    _publisher->Banners().Show();
    EXPECT_TRUE(_publisher->Banners().IsShowing());
    _publisher->Banners().Hide();
    _publisher->Banners().Hide();
    EXPECT_EQ(heights, (std::vector<int>{160, 0}));

    _publisher->Settings().AdsOff = true;
    // With advertisements off, Show is ignored without an event, so listeners are not told of a
    // banner that takes no room.
    _publisher->Banners().Show();
    EXPECT_FALSE(_publisher->Banners().IsShowing());
    EXPECT_EQ(heights.size(), 2u);
}

}  // namespace
