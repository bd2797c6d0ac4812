#pragma once
// PublisherServices: the publisher's services library as a local simulation: advertisements that
// play for a few real seconds, a banner, a store with the game's one product, analytics written as
// JSON lines, privacy consent and the rating prompt, all switched by PublisherSettings. One per run,
// owned by the application composition, created (after the World, before the game's services)
// and destroyed before the World. The game's services keep references to its parts.
//
// Files in the data folder: "publisher-store" (bought products and the consent, a plain key-value
// store) and "analytics.jsonl". With an empty data folder nothing is written to disk.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/publisher/AdPlayer.h"
#include "game/publisher/NvkAnalytics.h"
#include "game/publisher/NvkBanners.h"
#include "game/publisher/NvkBilling.h"
#include "game/publisher/NvkCore.h"
#include "game/publisher/NvkGameProgression.h"
#include "game/publisher/NvkInterstitials.h"
#include "game/publisher/NvkPrivacySettings.h"
#include "game/publisher/NvkRateUs.h"
#include "game/publisher/NvkRewardedAds.h"
#include "game/publisher/PublisherSettings.h"

namespace Engine {
class World;
class IKeyValueStore;
}  // namespace Engine

namespace Halvex::Publisher {

class PublisherServices {
public:
    static constexpr const char* kStoreFileName = "publisher-store";

    // `productId` is the one product the store sells (the game's no-ads purchase).
    PublisherServices(Engine::World& world, PublisherSettings settings,
                      const std::filesystem::path& dataFolder, std::string productId);
    ~PublisherServices();
    PublisherServices(const PublisherServices&) = delete;
    PublisherServices& operator=(const PublisherServices&) = delete;

    // The switches; changes apply to the next advertisement, purchase or start-up.
    PublisherSettings& Settings() { return _settings; }

    NvkCore& Core() { return _core; }
    NvkRewardedAds& RewardedAds() { return _rewardedAds; }
    NvkInterstitials& Interstitials() { return _interstitials; }
    NvkBanners& Banners() { return _banners; }
    NvkBilling& Billing() { return _billing; }
    NvkAnalytics& Analytics() { return _analytics; }
    NvkGameProgression& GameProgression() { return _gameProgression; }
    NvkPrivacySettings& PrivacySettings() { return _privacySettings; }
    NvkRateUs& RateUs() { return _rateUs; }
    // The advertisement on screen, for the renderer's panel and for closing it early.
    AdPlayer& Ads() { return _ads; }

    // Expires when these services are destroyed, for class-wide users that must not call a dead one.
    std::weak_ptr<const void> LifeToken() const { return _alive; }

private:
    PublisherSettings _settings;
    std::unique_ptr<Engine::IKeyValueStore> _store;
    NvkBilling _billing;
    NvkCore _core;
    AdPlayer _ads;
    NvkRewardedAds _rewardedAds;
    NvkInterstitials _interstitials;
    NvkBanners _banners;
    NvkAnalytics _analytics;
    NvkGameProgression _gameProgression;
    NvkPrivacySettings _privacySettings;
    NvkRateUs _rateUs;
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace Halvex::Publisher
