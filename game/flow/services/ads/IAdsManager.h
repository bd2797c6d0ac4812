#pragma once
// IAdsManager: the advertisement service the game asks for interstitials, rewarded videos and the
// banner. Every request passes a placement name and a callback, and the callback is called exactly
// once, also when nothing was shown. Implemented by AdsManager (owned by the application scope).

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Halvex::Core {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual bool InterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> callback) = 0;
    virtual bool RewardedAvailable() const = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool watched)> callback) = 0;
    virtual bool BannerIsActive() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual double GetLastShowRVTime() const = 0;
    virtual bool IsNoAds() const = 0;

    Engine::Event<> OnBannerShown;
    Engine::Event<> OnBannerHidden;
};

}  // namespace Halvex::Core
