// The simulated store: ready on the frame after Setup, a confirm step decided by the switch,
// bought products kept in the data folder across runs and restored on request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

using namespace Halvex::Publisher;
using Halvex::Core::IAPManager;

// Purchase events are gathered in _heard, separately from the answer each caller receives through
// its own callback, so tests can compare the two.
class NvkBillingTest : public LiftwellTests::PublisherFixture {
protected:
    // Can be called several times in a test to act as a restart: bought products stay in the data
    // folder, while _heard begins empty. The listener is connected before setup, so no purchase
    // event from the new billing can be missed.
    NvkBilling& StartBilling(PublisherSettings settings = {}) {
        StartPublisher(std::move(settings));
        _heard.clear();
        _purchases = _publisher->Billing().OnItemPurchasedEvent.Connect(
            [this](const PurchaseIAPResult& r) { _heard.push_back(r); });
        SetUpAndLetBillingStart();
        return _publisher->Billing();
    }

    std::vector<PurchaseIAPResult> _heard;
    Engine::Subscription _purchases;
};

TEST_F(NvkBillingTest, ReportsReadyOnTheFrameAfterSetupWithTheConfiguredResult) {
    // A failed start is reported through the same event as a good one; only IsReady tells them
    // apart afterwards.
    for (BillerErrors error : {BillerErrors::NO_ERROR, BillerErrors::BILLING_UNAVAILABLE}) {
        PublisherSettings settings;
        settings.BillingInitError = error;
        StartPublisher(settings);
        std::vector<BillerErrors> reported;
        auto sub =
            _publisher->Billing().OnBillingInitEvent.Connect([&](BillerErrors e) { reported.push_back(e); });
        _publisher->Core().Setup();
        // A second Setup must not lead to a second report, which the single expected entry after
        // three frames confirms.
        _publisher->Core().Setup();
        EXPECT_TRUE(reported.empty()) << "not before the next frame";
        _world.StepFrames(3);
        EXPECT_EQ(reported, std::vector<BillerErrors>{error});
        EXPECT_EQ(_publisher->Billing().IsReady(), error == BillerErrors::NO_ERROR);
    }
}

TEST_F(NvkBillingTest, AnswersForItsOneProduct) {
    PublisherSettings settings;
    settings.LocalPrice = 4.99;
    settings.CurrencyCode = "GBP";
    NvkBilling& billing = StartBilling(settings);
    EXPECT_DOUBLE_EQ(billing.GetPriceInLocalCurrency(IAPManager::NoAdsId), 4.99);
    EXPECT_EQ(billing.GetISOCurrencySymbol(IAPManager::NoAdsId), "GBP");
    EXPECT_EQ(billing.GetSubscriptionInfo(IAPManager::NoAdsId), "");
    EXPECT_FALSE(billing.IsConsumable(IAPManager::NoAdsId));
    EXPECT_FALSE(billing.IsPurchased(IAPManager::NoAdsId));
    // An unknown product gives empty text rather than an error, even though the currency is
    // configured as GBP.
    EXPECT_EQ(billing.GetISOCurrencySymbol("com.other.product"), "");
}

TEST_F(NvkBillingTest, APurchaseEndsWithTheSwitchAfterTheConfirmStep) {
    // Success last: it is the one that leaves the product bought in the data folder.
    for (PurchaseResult outcome :
         {PurchaseResult::Cancelled, PurchaseResult::Failed, PurchaseResult::Success}) {
        // Every outcome gets a fresh start with a 1 s confirm step, so the purchase stays pending
        // long enough to be inspected.
        PublisherSettings settings;
        settings.PurchaseOutcome = outcome;
        settings.PurchaseConfirmSeconds = 1;
        NvkBilling& billing = StartBilling(settings);
        std::vector<PurchaseIAPResult> answered;
        billing.PurchaseItem(IAPManager::NoAdsId, [&](const PurchaseIAPResult& r) {
            // Checked inside the callback because order is the point: by the time the caller is
            // answered, listeners have heard the result. One entry is right for every round, since
            // StartBilling clears the list.
            EXPECT_EQ(_heard.size(), 1u) << "the event comes before the caller's answer";
            answered.push_back(r);
        });
        ASSERT_TRUE(billing.Pending()) << ToString(outcome);
        EXPECT_EQ(billing.Pending()->ProductId, IAPManager::NoAdsId);
        // The price was not set here, so this is the default of the settings.
        EXPECT_DOUBLE_EQ(billing.Pending()->Price, 3.49);

        // 0.9 s leaves the 1 s confirm step open, and 0.2 s more closes it.
        _world.StepSeconds(0.9);
        EXPECT_TRUE(answered.empty());
        _world.StepSeconds(0.2);
        ASSERT_EQ(answered.size(), 1u) << ToString(outcome);
        EXPECT_EQ(answered[0].Result, outcome);
        EXPECT_EQ(answered[0].Id, IAPManager::NoAdsId);
        EXPECT_FALSE(billing.Pending());
        // Only success marks the product as bought; a cancelled or failed purchase leaves no
        // trace.
        EXPECT_EQ(billing.IsPurchased(IAPManager::NoAdsId), outcome == PurchaseResult::Success);
        // Two idle seconds show that a finished purchase is not answered again.
        _world.StepSeconds(2);
        EXPECT_EQ(answered.size(), 1u);
    }
}

TEST_F(NvkBillingTest, ThePlayerCanAnswerTheConfirmStepAtOnce) {
    NvkBilling& billing = StartBilling();
    std::optional<PurchaseResult> answer;
    billing.PurchaseItem(IAPManager::NoAdsId, [&](const PurchaseIAPResult& r) { answer = r.Result; });
    // Answers without any time passing, and with Cancelled, so the player's choice does not wait
    // for the confirm timer.
    billing.Decline();
    EXPECT_EQ(answer, PurchaseResult::Cancelled);
    EXPECT_FALSE(billing.IsPurchased(IAPManager::NoAdsId));

    // Can start only because Decline closed the first purchase; while one is pending, another is
    // refused.
    billing.PurchaseItem(IAPManager::NoAdsId, [&](const PurchaseIAPResult& r) { answer = r.Result; });
    billing.Confirm();
    EXPECT_EQ(answer, PurchaseResult::Success);
    EXPECT_TRUE(billing.IsPurchased(IAPManager::NoAdsId));
}

TEST_F(NvkBillingTest, APurchaseThatCannotStartFailsAtOnce) {
    struct Case {
        const char* name;
        BillerErrors initError;
        const char* product;
        bool anotherOpen;
    };
    // Each row has one reason to be refused, with everything else valid, so a failure points at a
    // single check.
    const Case cases[] = {
        {"billing failed to start", BillerErrors::SERVICE_DISCONNECTED, IAPManager::NoAdsId, false},
        {"unknown product", BillerErrors::NO_ERROR, "com.halvex.liftwell.coins", false},
        {"another purchase open", BillerErrors::NO_ERROR, IAPManager::NoAdsId, true},
    };
    for (const Case& c : cases) {
        PublisherSettings settings;
        settings.BillingInitError = c.initError;
        NvkBilling& billing = StartBilling(settings);
        // Left unanswered on purpose, so it is still pending when the second request comes. A null
        // callback is allowed for callers that need no answer.
        if (c.anotherOpen) billing.PurchaseItem(IAPManager::NoAdsId, nullptr);
        std::vector<PurchaseIAPResult> answered;
        // Begins after the first purchase was opened, so the warning looked for belongs to the
        // refused one.
        Engine::CaptureLog log;
        billing.PurchaseItem(c.product, [&](const PurchaseIAPResult& r) { answered.push_back(r); });
        ASSERT_EQ(answered.size(), 1u) << c.name;
        EXPECT_EQ(answered[0].Result, PurchaseResult::Failed) << c.name;
        // The answer carries the id that was asked for, even when the store does not know the
        // product.
        EXPECT_EQ(answered[0].Id, c.product) << c.name;
        EXPECT_TRUE(log.Contains("NvkBilling: purchase of", Engine::LogLevel::Warning)) << c.name;
        // In the last row the first purchase is still waiting for its confirm step, so nothing is
        // bought yet.
        EXPECT_FALSE(billing.IsPurchased(IAPManager::NoAdsId)) << c.name;
    }
    // Not even started: the same answer.
    StartPublisher();
    std::optional<PurchaseResult> answer;
    _publisher->Billing().PurchaseItem(IAPManager::NoAdsId,
                                       [&](const PurchaseIAPResult& r) { answer = r.Result; });
    EXPECT_EQ(answer, PurchaseResult::Failed);
}

TEST_F(NvkBillingTest, ABoughtProductSurvivesARestartAndIsRestored) {
    StartBilling().PurchaseItem(IAPManager::NoAdsId, nullptr);
    _publisher->Billing().Confirm();

    // The new billing shares only the data folder with the previous one, so the purchase must have
    // been read back from there.
    NvkBilling& restarted = StartBilling();
    EXPECT_TRUE(restarted.IsPurchased(IAPManager::NoAdsId));
    std::optional<bool> restored;
    restarted.RestorePurchases([&](bool ok) { restored = ok; });
    EXPECT_EQ(restored, true);
    // The entry from the original purchase was cleared by the second StartBilling, so this one
    // comes from RestorePurchases, which repeats the normal purchase event for a bought product.
    ASSERT_EQ(_heard.size(), 1u);
    EXPECT_EQ(_heard[0].Result, PurchaseResult::Success);
    EXPECT_EQ(_heard[0].Id, IAPManager::NoAdsId);
}

TEST_F(NvkBillingTest, RestoringWithNothingBoughtOrBeforeReadyRaisesNothing) {
    std::optional<bool> restored;
    StartBilling().RestorePurchases([&](bool ok) { restored = ok; });
    // Having nothing to restore still counts as success; it just raises no purchase event.
    EXPECT_EQ(restored, true);
    EXPECT_TRUE(_heard.empty());

    // Without Setup the billing is not ready, and the answer is false. As restored held true
    // before, this also proves that the callback ran again.
    StartPublisher();
    _publisher->Billing().RestorePurchases([&](bool ok) { restored = ok; });
    EXPECT_EQ(restored, false);
}

}  // namespace
