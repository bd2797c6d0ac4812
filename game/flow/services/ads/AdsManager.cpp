/*
 * Gates the publisher's interstitials, rewarded videos and banner behind one no-ads flag and null
 * checks. Construct has to run before anything is shown: it loads the flag from the store, then
 * from the purchase list, and then subscribes to later purchases. Both purchase routes end in
 * TakeNoAds. The flag stops interstitials and takes down a banner on screen, while rewarded videos
 * do not consult it.
 */
#include "game/flow/services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/publisher/PublisherServices.h"

namespace Halvex::Core {

AdsManager& AdsManager::Create(Engine::World& world, Engine::IKeyValueStore& encryptedStore,
                               const Tools::DateTimeExt& dateTime, Publisher::PublisherServices& publisher) {
    Engine::Node& node = world.CreateNode(kNodeName);
    node.SetKeepAcrossLoads(true);
    AdsManager& ads = node.AddComponent<AdsManager>();
    ads.Construct(encryptedStore, dateTime, publisher);
    return ads;
}

void AdsManager::Construct(Engine::IKeyValueStore& encryptedStore, const Tools::DateTimeExt& dateTime,
                           Publisher::PublisherServices& publisher) {
    _store = &encryptedStore;
    _dateTime = &dateTime;
    _publisher = &publisher;

    _isNoAds = _store->ReadInt(kNoAdsKey, 0) == 1;
    if (!_isNoAds) {
        // Covers a purchase that IAPManager knows of but the store has no record of; TakeNoAds
        // then writes the record, so the next start reads 1 and skips this lookup.
        const IAPItem* item = IAPManager::GetItem(IAPManager::NoAdsId);
        if (item && item->Status == PurchaseStatus::Purchased) TakeNoAds();
    }
    _itemPurchased =
        IAPManager::OnItemPurchased.Connect([this](const IAPItem& product) { HandleItemPurchased(product); });
}

void AdsManager::OnDestroy() {
    // The handler captures this, so the subscription must end before the component goes away.
    _itemPurchased.Reset();
}

Publisher::PublisherServices* AdsManager::Library() const {
    if (!_publisher)
        Engine::Log::Error(
            "AdsManager: used before Construct; make it with AdsManager::Create(...). Nothing is shown.");
    return _publisher;
}

void AdsManager::HandleItemPurchased(const IAPItem& product) {
    if (product.Id != IAPManager::NoAdsId) return;
    TakeNoAds();
}

// The no-ads state only turns on: it is written and saved the first time, and a banner on screen
// is taken down every time the purchase is heard of.
void AdsManager::TakeNoAds() {
    if (!_isNoAds) {
        _isNoAds = true;
        _store->WriteInt(kNoAdsKey, 1);
        if (_saveAll)
            _saveAll();
        else
            _store->Flush();
    }
    if (_bannerIsActive) HideBanner();
}

void AdsManager::ShowInterstitial(const std::string& placement, std::function<void()> callback) {
    // Tested before Library(), so an owner of no-ads gets the callback at once and the publisher
    // is not touched.
    if (_isNoAds) {
        if (callback) callback();
        return;
    }
    Publisher::PublisherServices* library = Library();
    if (!library) {
        if (callback) callback();
        return;
    }
    library->Interstitials().Show(placement, std::move(callback));
}

bool AdsManager::RewardedAvailable() const {
    Publisher::PublisherServices* library = Library();
    return library && library->RewardedAds().IsReady();
}

void AdsManager::ShowRewarded(const std::string& placement, std::function<void(bool watched)> callback) {
    // A true result also proves that _publisher is set, so the Library() call below needs no null
    // check of its own.
    if (!RewardedAvailable()) {
        if (callback) callback(false);
        return;
    }
    Library()->RewardedAds().Show(placement, std::move(callback));
    _lastShowRVTime = _dateTime->GetCurrentUnixTimestamp();
}

void AdsManager::ShowBanner() {
    if (Publisher::PublisherServices* library = Library()) library->Banners().Show();
    _bannerIsActive = true;
    OnBannerShown.Raise();
}

void AdsManager::HideBanner() {
    if (Publisher::PublisherServices* library = Library()) library->Banners().Hide();
    // Set before the event is raised, so a listener that asks BannerIsActive() already gets the
    // new answer.
    _bannerIsActive = false;
    OnBannerHidden.Raise();
}

}  // namespace Halvex::Core
