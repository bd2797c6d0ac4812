// The advertisement service: no-ads skips interstitials (never rewarded ones), rewarded requests
// need something ready, the time of the last rewarded advertisement, and the banner.
#include "game/flow/services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

using namespace Halvex::Core;
using Halvex::Publisher::PublisherSettings;

// Runs the advertisement service against a publisher with short, known advertisement times and a
// key-value store in memory. A test writes stored values first, then calls Start, then steps the
// world to let advertisements play out.
class AdsManagerTest : public LiftwellTests::PublisherFixture {
protected:
    // Brings things up in the order the service needs: publisher, billing, then the manager built
    // on both. A test that must change something between these steps makes the manager itself.
    AdsManager& Start(PublisherSettings settings = {}) {
        // Both durations are overwritten whatever the caller passed. The step lengths in the tests
        // rest on them: 3 seconds for a rewarded advertisement, 2 for an interstitial.
        settings.RewardedSeconds = 3;
        settings.InterstitialSeconds = 2;
        StartPublisher(settings);
        SetUpAndLetBillingStart();
        return AdsManager::Create(_world, _store, _dateTime, *_publisher);
    }

    Engine::MemoryKeyValueStore _store;
};

TEST_F(AdsManagerTest, LivesOnAKeptNodeNamedAdsManager) {
    AdsManager& ads = Start();
    EXPECT_EQ(ads.GetNode().Name(), "[AdsManager]");
    EXPECT_TRUE(ads.GetNode().KeepAcrossLoads());
    EXPECT_EQ(_world.FindRoot("[AdsManager]"), &ads.GetNode());
    EXPECT_FALSE(ads.InterstitialAvailable());
    EXPECT_FALSE(ads.IsNoAds());
    EXPECT_DOUBLE_EQ(ads.GetLastShowRVTime(), 0);
}

TEST_F(AdsManagerTest, WithNoAdsStoredAnInterstitialCallsBackAtOnceAndTheLibraryIsNeverAsked) {
    // Stored before Start, so the flag is already there when the manager is created.
    _store.WriteInt("NoAds", 1);
    AdsManager& ads = Start();
    ASSERT_TRUE(ads.IsNoAds());
    int continued = 0;
    ads.ShowInterstitial("LevelRestart", [&] { ++continued; });
    EXPECT_EQ(continued, 1);
    // A caller with nothing to continue may pass no callback; the skipping path has to cope with
    // that too.
    ads.ShowInterstitial("LevelRestart", nullptr);
    EXPECT_EQ(_publisher->Interstitials().RequestCount(), 0);
    EXPECT_FALSE(_publisher->Ads().IsShowing());
}

TEST_F(AdsManagerTest, WithoutNoAdsAnInterstitialPlaysAndThenTheGameContinues) {
    AdsManager& ads = Start();
    int continued = 0;
    ads.ShowInterstitial("LevelCompleteContinue", [&] { ++continued; });
    EXPECT_EQ(_publisher->Interstitials().RequestCount(), 1);
    ASSERT_TRUE(_publisher->Ads().Current());
    EXPECT_EQ(_publisher->Ads().Current()->Placement, "LevelCompleteContinue");
    EXPECT_EQ(continued, 0);
    // Just past the 2 seconds set in Start, so the advertisement has ended and the callback has
    // run once.
    _world.StepSeconds(2.05);
    EXPECT_EQ(continued, 1);
}

TEST_F(AdsManagerTest, ARewardedRequestWithNothingReadyAnswersFalseAtOnceAndKeepsTheLastTime) {
    PublisherSettings settings;
    settings.RewardedReady = false;
    AdsManager& ads = Start(settings);
    EXPECT_FALSE(ads.RewardedAvailable());
    std::vector<bool> results;
    ads.ShowRewarded("SkipLevel", [&](bool watched) { results.push_back(watched); });
    // Comparing the whole list checks two things at once: the callback ran exactly once, and its
    // answer was false.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_DOUBLE_EQ(ads.GetLastShowRVTime(), 0);
    EXPECT_EQ(_publisher->RewardedAds().RequestCount(), 0);
}

TEST_F(AdsManagerTest, AShownRewardedAdCallsBackOnceAfterItsTimeAndRemembersWhenItWasAsked) {
    _store.WriteInt("NoAds", 1);  // owning no-ads does not touch rewarded advertisements
    AdsManager& ads = Start();
    ASSERT_TRUE(ads.RewardedAvailable());
    // Read before the request, because the remembered time must be that of asking, not that of
    // finishing.
    const double askedAt = _dateTime.GetCurrentUnixTimestamp();
    std::vector<bool> results;
    ads.ShowRewarded("ExtraMoney", [&](bool watched) { results.push_back(watched); });
    EXPECT_DOUBLE_EQ(ads.GetLastShowRVTime(), askedAt);
    // Moves the clock on while the advertisement is still playing, so a time taken at its end
    // would differ from askedAt.
    _clock.Advance(std::chrono::seconds(10));

    // 2.9 seconds is short of the 3 set in Start, and 0.2 more makes 3.1. The 5 seconds after that
    // show that no second callback follows.
    _world.StepSeconds(2.9);
    EXPECT_TRUE(results.empty());
    _world.StepSeconds(0.2);
    EXPECT_EQ(results, std::vector<bool>{true});
    _world.StepSeconds(5);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_DOUBLE_EQ(ads.GetLastShowRVTime(), askedAt);
}

TEST_F(AdsManagerTest, TheBannerIsShownAndHiddenThroughTheLibraryWithItsEvents) {
    AdsManager& ads = Start();
    // Both events write to one list, so their order is checked as well as their number.
    std::vector<std::string> heard;
    auto shown = ads.OnBannerShown.Connect([&] { heard.push_back("shown"); });
    auto hidden = ads.OnBannerHidden.Connect([&] { heard.push_back("hidden"); });
    ads.ShowBanner();
    EXPECT_TRUE(ads.BannerIsActive());
    EXPECT_TRUE(_publisher->Banners().IsShowing());
    ads.HideBanner();
    EXPECT_FALSE(ads.BannerIsActive());
    EXPECT_FALSE(_publisher->Banners().IsShowing());
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(AdsManagerTest, AnItemAlreadyBoughtWhenTheNodeIsMadeTurnsNoAdsOnAndIsKept) {
    // Start is not used here, because the purchase has to be marked after the publisher starts and
    // before the manager is created.
    StartPublisher();
    IAPManager::GetItem(IAPManager::NoAdsId)->Status = PurchaseStatus::Purchased;
    AdsManager& ads = AdsManager::Create(_world, _store, _dateTime, *_publisher);
    EXPECT_TRUE(ads.IsNoAds());
    EXPECT_EQ(_store.ReadInt("NoAds", 0), 1);
    EXPECT_EQ(_store.FlushCount(), 1) << "without a save-all hook the store itself is flushed";
}

TEST_F(AdsManagerTest, StopsListeningToPurchasesWhenDestroyed) {
    AdsManager& ads = Start();
    // The event is static and may have other listeners, so the test compares with the count before
    // destruction and expects one less.
    const int listening = IAPManager::OnItemPurchased.ListenerCount();
    ads.GetNode().Destroy();
    // The node gets one fixed step after Destroy before the listeners are counted again.
    _world.Step(Engine::kFixedStep);
    EXPECT_EQ(IAPManager::OnItemPurchased.ListenerCount(), listening - 1);
}

}  // namespace
