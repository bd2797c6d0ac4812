#pragma once
// NvkRewardedAds: rewarded advertisements. Show plays one for PublisherSettings.RewardedSeconds
// and then reports once whether the reward was earned. Owned by PublisherServices.

#include <functional>
#include <string>

namespace Halvex::Publisher {

class AdPlayer;
class NvkCore;
struct PublisherSettings;

class NvkRewardedAds {
public:
    NvkRewardedAds(const PublisherSettings& settings, const NvkCore& core, AdPlayer& player)
        : _settings(settings), _core(core), _player(player) {}

    // A rewarded advertisement can be shown now: the services are set up, advertisements are on,
    // the RewardedReady switch holds and no advertisement is playing.
    bool IsReady() const;
    // Calls `onResult` once: true when the advertisement played to its end, false when the player
    // closed it early or none was ready (then at once).
    void Show(const std::string& location, std::function<void(bool)> onResult);
    // How many times the game asked to show one.
    int RequestCount() const { return _requests; }

private:
    const PublisherSettings& _settings;
    const NvkCore& _core;
    AdPlayer& _player;
    int _requests = 0;
};

}  // namespace Halvex::Publisher
