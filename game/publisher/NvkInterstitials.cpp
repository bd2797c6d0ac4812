/*
 * Decides whether an interstitial can play, and makes the game's continuation run on the refused
 * paths too.
 */
#include "game/publisher/NvkInterstitials.h"

#include "engine/core/Log.h"
#include "game/publisher/AdPlayer.h"
#include "game/publisher/NvkCore.h"
#include "game/publisher/PublisherSettings.h"

namespace Halvex::Publisher {

void NvkInterstitials::Show(const std::string& location, std::function<void()> onContinue) {
    ++_requests;
    // Adapts the continuation to the player's bool callback and ignores the flag: the game goes on
    // whether or not the advertisement completed.
    auto go = [onContinue = std::move(onContinue)](bool) {
        if (onContinue) onContinue();
    };
    if (!_core.IsSetUp()) {
        Engine::Log::Warningf(
            "NvkInterstitials: \"{}\" skipped: the services are not set up; call NvkCore::Setup "
            "(Analytics::Initialize does) at loading",
            location);
        go(true);
        return;
    }
    // Unlike missing setup, these are ordinary situations and pass without a warning.
    if (_settings.AdsOff || _player.IsShowing()) {
        go(true);
        return;
    }
    _player.Play(AdKind::Interstitial, location, _settings.InterstitialSeconds, std::move(go));
}

}  // namespace Halvex::Publisher
