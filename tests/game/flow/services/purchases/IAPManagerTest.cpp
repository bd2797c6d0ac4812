// The purchase catalogue: the built-in no-ads item, the currency symbols, billing's answers, and a
// bought no-ads item reaching the advertisement service and the saved records.
#include "game/flow/services/purchases/IAPManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/flow/services/ads/AdsManager.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

using namespace Halvex::Core;
using Halvex::Publisher::BillerErrors;
using Halvex::Publisher::PublisherSettings;
using Halvex::Publisher::PurchaseIAPResult;
using Halvex::Publisher::PurchaseResult;

using IAPManagerTest = LiftwellTests::PublisherFixture;

// GetItem gives null for an unknown id, so dereferencing it relies on the no-ads item being in the
// catalogue from the start. Call this again after each change instead of keeping copied values.
const IAPItem& NoAdsItem() {
    return *IAPManager::GetItem(IAPManager::NoAdsId);
}

// No publisher is started here, so these values are what a shop screen can show until billing
// answers, or if it never does.
TEST_F(IAPManagerTest, HoldsTheNoAdsItemBeforeBillingAnswers) {
    ASSERT_EQ(IAPManager::Items().size(), 1u);
    const IAPItem& item = NoAdsItem();
    EXPECT_EQ(item.Id, "com.halvex.liftwell.noads");
    EXPECT_EQ(item.Name, "No Ads");
    EXPECT_DOUBLE_EQ(item.Price, 3.49);
    EXPECT_EQ(item.ISOCurrencySymbol, "USD");
    // The price text is the amount with two decimals, a space and the currency symbol.
    EXPECT_EQ(item.PriceString, "3.49 $");
    EXPECT_EQ(item.Type, ItemType::NonConsumable);
    EXPECT_EQ(item.Status, PurchaseStatus::NotPurchased);
    EXPECT_EQ(IAPManager::GetItem("com.halvex.liftwell.coins"), nullptr);
}

// A code that is not in the map is its own symbol, as XYZ and the empty code show. Lookup is
// case-sensitive, so "eur" does not find the euro sign, and the space after BHD is part of its
// symbol.
TEST_F(IAPManagerTest, CurrencySymbolsComeFromTheMapOrAreTheCodeItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"EUR", "€"},    {"BHD", "BHD "},   {"USD", "$"},   {"JPY", "¥"},  {"UAH", "₴"},
        {"UZS", "so'm"}, {"VEF", "Bs. F."}, {"INR", "रु"},   {"ZWL", "Z$"}, {"AED", "AED"},
        {"XYZ", "XYZ"},  {"", ""},          {"eur", "eur"},
    };
    for (auto [code, symbol] : cases) EXPECT_EQ(IAPManager::GetCurrencySymbol(code), symbol) << code;
    // Adding or removing a currency means changing this count as well.
    EXPECT_EQ(IAPManager::Currencies().size(), 104u);
}

// An empty currency code and the status NA mean "not told" and keep the earlier values; the type
// and the price are replaced.
TEST_F(IAPManagerTest, UpdateItemKeepsWhatTheStoreLeftOpenAndWritesThePriceText) {
    IAPItem item;
    EXPECT_EQ(item.PriceString, "NA");
    EXPECT_EQ(item.Type, ItemType::NA);
    item.UpdateItem(ItemType::Subscription, 2.5, "EUR", PurchaseStatus::Purchased);
    EXPECT_EQ(item.PriceString, "2.50 €");
    // The price text is rebuilt with the currency that was kept: 1299 with EUR gives "1299.00 €",
    // without a thousands separator.
    item.UpdateItem(ItemType::NonConsumable, 1299, "", PurchaseStatus::NA);
    EXPECT_EQ(item.ISOCurrencySymbol, "EUR");
    EXPECT_EQ(item.Status, PurchaseStatus::Purchased);
    EXPECT_EQ(item.Type, ItemType::NonConsumable);
    EXPECT_EQ(item.PriceString, "1299.00 €");
}

TEST_F(IAPManagerTest, BillingReadyUpdatesTheItemFromTheStore) {
    PublisherSettings settings;
    settings.LocalPrice = 2.99;
    settings.CurrencyCode = "EUR";
    // The catalogue gets the publisher before billing starts, so it is already connected when the
    // answer arrives.
    IAPManager::Initialize(StartPublisher(settings));
    SetUpAndLetBillingStart();
    EXPECT_DOUBLE_EQ(NoAdsItem().Price, 2.99);
    EXPECT_EQ(NoAdsItem().ISOCurrencySymbol, "EUR");
    EXPECT_EQ(NoAdsItem().PriceString, "2.99 €");
    EXPECT_EQ(NoAdsItem().Type, ItemType::NonConsumable);
    EXPECT_EQ(NoAdsItem().Status, PurchaseStatus::NotPurchased);
}

TEST_F(IAPManagerTest, BillingThatFailsToInitIsLoggedAndLeavesTheBuiltInItem) {
    PublisherSettings settings;
    settings.BillingInitError = BillerErrors::NETWORK_ERROR;
    // A currency other than the built-in USD makes it visible if store data were applied in spite
    // of the error.
    settings.CurrencyCode = "EUR";
    IAPManager::Initialize(StartPublisher(settings));
    // The capture has to exist before billing starts, since the failure is logged during that
    // call.
    Engine::CaptureLog log;
    SetUpAndLetBillingStart();
    EXPECT_TRUE(log.Contains("Billing failed to init. Error = NETWORK_ERROR", Engine::LogLevel::Error));
    EXPECT_EQ(NoAdsItem().PriceString, "3.49 $");
    EXPECT_EQ(NoAdsItem().Status, PurchaseStatus::NotPurchased);
}

// The whole no-ads purchase: catalogue, advertisement service and saved records together.
class NoAdsPurchaseTest : public LiftwellTests::PublisherFixture {
protected:
    // The order matters: billing answers before the advertisement service is made, because the
    // service takes an earlier purchase from the item at its creation. The banner is shown last,
    // so that a test can see whether it is hidden. The returned reference is good only while the
    // service's node lives.
    AdsManager& Start(PublisherSettings settings = {}) {
        IAPManager::Initialize(StartPublisher(settings));
        SetUpAndLetBillingStart();
        AdsManager& ads = AdsManager::Create(_world, _store, _dateTime, *_publisher);
        // The callback stands in for the game's save and notes what the store held at that moment,
        // which shows whether NoAds was written before or after saving.
        ads.SetSaveAll([this] {
            ++_saves;
            _noAdsAtSave = _store.ReadInt("NoAds", 0);
        });
        _purchased =
            IAPManager::OnItemPurchased.Connect([this](const IAPItem& item) { _heard.push_back(item.Id); });
        ads.ShowBanner();
        return ads;
    }

    // The store outlasts a single Start, so a second Start in the same test sees the records of
    // the first unless they are deleted.
    Engine::MemoryKeyValueStore _store;
    int _saves = 0;
    // Stays -1 if nothing was saved, which differs from the 0 noted by a save that ran too early.
    int _noAdsAtSave = -1;
    std::vector<std::string> _heard;
    Engine::Subscription _purchased;
};

TEST_F(NoAdsPurchaseTest, ABoughtNoAdsItemTurnsAdsOffSavesAtOnceAndHidesTheBanner) {
    AdsManager& ads = Start();
    std::optional<PurchaseResult> answer;
    IAPManager::PurchaseItem(IAPManager::NoAdsId, [&](const PurchaseIAPResult& r) { answer = r.Result; });
    // Gives the purchase time to be answered; the result comes through the callback, not from
    // PurchaseItem itself.
    _world.StepSeconds(1.1);

    EXPECT_EQ(answer, PurchaseResult::Success);
    EXPECT_EQ(_heard, std::vector<std::string>{IAPManager::NoAdsId});
    EXPECT_EQ(NoAdsItem().Status, PurchaseStatus::Purchased);
    EXPECT_TRUE(ads.IsNoAds());
    EXPECT_EQ(_store.ReadInt("NoAds", 0), 1);
    // One purchase must cause exactly one save.
    EXPECT_EQ(_saves, 1);
    EXPECT_EQ(_noAdsAtSave, 1) << "saved after NoAds was written";
    // The service's own state and the publisher's banner are checked separately, since one could
    // change without the other.
    EXPECT_FALSE(ads.BannerIsActive());
    EXPECT_FALSE(_publisher->Banners().IsShowing());
}

TEST_F(NoAdsPurchaseTest, ACancelledOrFailedPurchaseChangesNothing) {
    for (PurchaseResult outcome : {PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        PublisherSettings settings;
        settings.PurchaseOutcome = outcome;
        AdsManager& ads = Start(settings);
        std::optional<PurchaseResult> answer;
        IAPManager::PurchaseItem(IAPManager::NoAdsId, [&](const PurchaseIAPResult& r) { answer = r.Result; });
        _world.StepSeconds(1.1);

        EXPECT_EQ(answer, outcome);
        EXPECT_TRUE(_heard.empty());
        EXPECT_EQ(NoAdsItem().Status, PurchaseStatus::NotPurchased);
        EXPECT_FALSE(ads.IsNoAds());
        // Asks for the key and not its value, so even writing a 0 would fail.
        EXPECT_FALSE(_store.HasKey("NoAds"));
        EXPECT_EQ(_saves, 0);
        EXPECT_TRUE(ads.BannerIsActive());
        // Both outcomes share one world, so the first service is destroyed, and a step is run,
        // before the next round creates another.
        ads.GetNode().Destroy();
        _world.Step(Engine::kFixedStep);
    }
}

TEST_F(NoAdsPurchaseTest, OtherProductsAreIgnoredByTheAdvertisementService) {
    AdsManager& ads = Start();
    // The item is already marked as purchased, so its status cannot be the reason the service
    // ignores it.
    IAPItem other{"com.halvex.liftwell.coins", "Coins", 0.99, "USD", "0.99 $", ItemType::Consumable,
                  PurchaseStatus::Purchased};
    // Raising the event directly skips billing and tests only how the service listens.
    IAPManager::OnItemPurchased.Raise(other);
    EXPECT_FALSE(ads.IsNoAds());
    EXPECT_EQ(_saves, 0);
    EXPECT_TRUE(ads.BannerIsActive());
}

TEST_F(NoAdsPurchaseTest, ARestoreInALaterRunBringsNoAdsBack) {
    Start();
    // A null callback is allowed: the purchase must still go through.
    IAPManager::PurchaseItem(IAPManager::NoAdsId, nullptr);
    // Confirm completes the pending purchase here, where the other tests step the world.
    _publisher->Billing().Confirm();
    _world.FindRoot("[AdsManager]")->Destroy();
    _world.Step(Engine::kFixedStep);

    // A new installation's records, the same store account.
    _store.DeleteKey("NoAds");
    // The catalogue is static and would still say Purchased; after the reset only billing can
    // bring that status back.
    IAPManager::Reset();
    _saves = 0;
    AdsManager& ads = Start();
    EXPECT_EQ(NoAdsItem().Status, PurchaseStatus::Purchased) << "billing reports it bought";
    EXPECT_TRUE(ads.IsNoAds()) << "taken from the item when the node was made";

    // Drops what was heard from the first purchase, so that the check below sees only the restore.
    _heard.clear();
    IAPManager::RestorePurchases();
    // A restore announces the item again even though its status is already Purchased.
    EXPECT_EQ(_heard, std::vector<std::string>{IAPManager::NoAdsId});
}

// Start is not called, so the catalogue has no publisher. The purchase still answers its callback
// at once, with no world step.
TEST_F(NoAdsPurchaseTest, PurchasesBeforeInitializeFailWithTheFixInTheMessage) {
    Engine::CaptureLog log;
    std::optional<PurchaseResult> answer;
    IAPManager::PurchaseItem(IAPManager::NoAdsId, [&](const PurchaseIAPResult& r) { answer = r.Result; });
    IAPManager::RestorePurchases();
    EXPECT_EQ(answer, PurchaseResult::Failed);
    // One message comes from the purchase and one from the restore, which has no callback to
    // report through.
    EXPECT_EQ(log.Count("call IAPManager::Initialize(publisher) at loading"), 2);
}

TEST_F(NoAdsPurchaseTest, PurchasesAfterThePublisherIsGoneFailInsteadOfCrashing) {
    IAPManager::Initialize(StartPublisher());
    // The publisher goes away while the catalogue is still initialised with it, so the catalogue
    // must notice this and answer Failed at once.
    _publisher.reset();
    std::optional<PurchaseResult> answer;
    IAPManager::PurchaseItem(IAPManager::NoAdsId, [&](const PurchaseIAPResult& r) { answer = r.Result; });
    EXPECT_EQ(answer, PurchaseResult::Failed);
}

}  // namespace
