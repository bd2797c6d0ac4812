#pragma once
// AdsManager: the advertisement service (IAdsManager) over the publisher's services, and the keeper
// of the no-ads purchase (the encrypted store's integer "NoAds": 1 once owned). A component on the
// root node "[AdsManager]", kept across scene loads; the node is created by the application scope
// (Create) and owned by the World. The store, the clock and the publisher's services it refers to
// belong to the application composition and must outlive its use.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/flow/services/ads/IAdsManager.h"

namespace Engine {
class IKeyValueStore;
class World;
}  // namespace Engine

namespace Halvex::Tools {
class DateTimeExt;
}

namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::Core {

struct IAPItem;

class AdsManager : public Engine::Component, public IAdsManager {
public:
    static constexpr const char* kNodeName = "[AdsManager]";
    static constexpr const char* kNoAdsKey = "NoAds";

    // Makes the node "[AdsManager]" (kept across loads) with a constructed AdsManager on it.
    static AdsManager& Create(Engine::World& world, Engine::IKeyValueStore& encryptedStore,
                              const Tools::DateTimeExt& dateTime, Publisher::PublisherServices& publisher);

    // Reads the no-ads state and starts listening to IAPManager.OnItemPurchased.
    void Construct(Engine::IKeyValueStore& encryptedStore, const Tools::DateTimeExt& dateTime,
                   Publisher::PublisherServices& publisher);
    // Saves every record at once; called right after "NoAds" is written, so a purchase survives a
    // crash. Without it, AdsManager flushes the encrypted store itself.
    void SetSaveAll(std::function<void()> saveAll) { _saveAll = std::move(saveAll); }

    bool InterstitialAvailable() const override { return _interstitialAvailable; }
    void ShowInterstitial(const std::string& placement, std::function<void()> callback) override;
    bool RewardedAvailable() const override;
    void ShowRewarded(const std::string& placement, std::function<void(bool watched)> callback) override;
    bool BannerIsActive() const override { return _bannerIsActive; }
    void ShowBanner() override;
    void HideBanner() override;
    double GetLastShowRVTime() const override { return _lastShowRVTime; }
    bool IsNoAds() const override { return _isNoAds; }

    void OnDestroy() override;

private:
    void HandleItemPurchased(const IAPItem& product);
    void TakeNoAds();
    Publisher::PublisherServices* Library() const;  // logs when not constructed

    Engine::IKeyValueStore* _store = nullptr;
    const Tools::DateTimeExt* _dateTime = nullptr;
    Publisher::PublisherServices* _publisher = nullptr;
    std::function<void()> _saveAll;
    Engine::Subscription _itemPurchased;

    double _lastShowRVTime = 0;
    bool _interstitialAvailable = false;  // the game never sets it
    bool _isNoAds = false;
    bool _bannerIsActive = false;
};

}  // namespace Halvex::Core
