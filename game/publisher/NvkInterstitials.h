#pragma once
// NvkInterstitials: interstitial advertisements. Show plays one for
// PublisherSettings.InterstitialSeconds and then lets the game continue, once. Owned by
// PublisherServices.

#include <functional>
#include <string>

namespace Halvex::Publisher {

class AdPlayer;
class NvkCore;
struct PublisherSettings;

class NvkInterstitials {
public:
    NvkInterstitials(const PublisherSettings& settings, const NvkCore& core, AdPlayer& player)
        : _settings(settings), _core(core), _player(player) {}

    // Calls `onContinue` once when the game may go on: after the advertisement, or at once when
    // none can play (services not set up, advertisements off, another one playing).
    void Show(const std::string& location, std::function<void()> onContinue);
    // How many times the game asked to show one.
    int RequestCount() const { return _requests; }

private:
    const PublisherSettings& _settings;
    const NvkCore& _core;
    AdPlayer& _player;
    int _requests = 0;
};

}  // namespace Halvex::Publisher
