/*
 * Turns showing and hiding into a height, raising the event only on a change. The new height is
 * stored first, so listeners calling Height() see it.
 */
#include "game/publisher/NvkBanners.h"

#include "game/publisher/PublisherSettings.h"

namespace Halvex::Publisher {

void NvkBanners::Show() {
    SetHeight(_settings.AdsOff ? 0 : _settings.BannerHeight);
}

void NvkBanners::Hide() {
    SetHeight(0);
}

void NvkBanners::SetHeight(int height) {
    if (height == _height) return;
    _height = height;
    OnStatusChangeEvent.Raise(_height);
}

}  // namespace Halvex::Publisher
