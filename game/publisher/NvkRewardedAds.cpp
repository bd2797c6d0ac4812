/*
 * Checks readiness, plays a rewarded advertisement through the shared player and turns its
 * completion into an earned or not earned answer.
 */
#include "game/publisher/NvkRewardedAds.h"

#include "engine/core/Log.h"
#include "game/publisher/AdPlayer.h"
#include "game/publisher/NvkCore.h"
#include "game/publisher/PublisherSettings.h"

namespace Halvex::Publisher {

bool NvkRewardedAds::IsReady() const {
    return _core.IsSetUp() && !_settings.AdsOff && _settings.RewardedReady && !_player.IsShowing();
}

void NvkRewardedAds::Show(const std::string& location, std::function<void(bool)> onResult) {
    ++_requests;
    auto report = [onResult = std::move(onResult)](bool earned) {
        if (onResult) onResult(earned);
    };
    if (!IsReady()) {
        Engine::Log::Warningf("NvkRewardedAds: nothing ready for \"{}\"; ask IsReady() before Show",
                              location);
        report(false);
        return;
    }
    // Read once here, so switching it during the advertisement changes neither its length nor its
    // result. With RewardedSeconds at 6, an early close plays 3 seconds; that shortened run may
    // complete, hence the extra test in the callback.
    const bool closesEarly = _settings.RewardedClosesEarly;
    const double seconds = closesEarly ? _settings.RewardedSeconds / 2 : _settings.RewardedSeconds;
    _player.Play(AdKind::Rewarded, location, seconds,
                 [report, closesEarly](bool completed) { report(completed && !closesEarly); });
}

}  // namespace Halvex::Publisher
