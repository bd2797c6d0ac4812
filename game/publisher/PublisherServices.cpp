/*
 * Builds the services around one settings object and one key-value store, which the parts hold by
 * reference.
 */
#include "game/publisher/PublisherServices.h"

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlainKeyValueStore.h"

namespace Halvex::Publisher {

namespace {
std::unique_ptr<Engine::IKeyValueStore> OpenStore(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return std::make_unique<Engine::MemoryKeyValueStore>();
    return std::make_unique<Engine::PlainKeyValueStore>(dataFolder / PublisherServices::kStoreFileName);
}

std::filesystem::path AnalyticsFile(const std::filesystem::path& dataFolder) {
    // An empty folder must stay an empty path: joining it would give a bare file name in the
    // working directory.
    return dataFolder.empty() ? std::filesystem::path() : dataFolder / NvkAnalytics::kFileName;
}
}  // namespace

// Members are built in declaration order, so the settings and store exist before the parts that
// refer to them.
PublisherServices::PublisherServices(Engine::World& world, PublisherSettings settings,
                                     const std::filesystem::path& dataFolder, std::string productId)
    : _settings(std::move(settings)),
      _store(OpenStore(dataFolder)),
      _billing(world, _settings, *_store, std::move(productId)),
      _core(_billing),
      _ads(world, _core),
      _rewardedAds(_settings, _core, _ads),
      _interstitials(_settings, _core, _ads),
      _banners(_settings),
      _analytics(_settings, AnalyticsFile(dataFolder)),
      _gameProgression(_analytics),
      _privacySettings(_settings, *_store),
      _rateUs(world, _settings) {}

// Members go in reverse order: _alive is declared last and dies first, so LifeToken expires before
// any service is destroyed.
PublisherServices::~PublisherServices() = default;

}  // namespace Halvex::Publisher
