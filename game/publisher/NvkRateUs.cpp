/*
 * Opens the configured rating page, reading its address from the settings at each press.
 */
#include "game/publisher/NvkRateUs.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "game/publisher/PublisherSettings.h"

namespace Halvex::Publisher {

void NvkRateUs::Button() {
    _world.GetApplication().OpenUrl(_settings.RateUsUrl);
}

}  // namespace Halvex::Publisher
