#pragma once
// NvkBanners: the banner strip at the bottom of the screen. It reports its height in pixels through
// OnStatusChangeEvent whenever it appears (PublisherSettings.BannerHeight) or goes (0), so the
// screens can make room for it. Owned by PublisherServices.

#include "engine/core/Event.h"

namespace Halvex::Publisher {

struct PublisherSettings;

class NvkBanners {
public:
    explicit NvkBanners(const PublisherSettings& settings) : _settings(settings) {}

    // Shows the banner (not while advertisements are off).
    void Show();
    void Hide();
    bool IsShowing() const { return _height > 0; }
    // The height the banner takes now, in pixels; 0 when hidden.
    int Height() const { return _height; }

    // The banner's new height, raised when it changes.
    Engine::Event<int> OnStatusChangeEvent;

private:
    void SetHeight(int height);

    const PublisherSettings& _settings;
    int _height = 0;
};

}  // namespace Halvex::Publisher
