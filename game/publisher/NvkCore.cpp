/*
 * Starts billing on the first Setup and ignores repeated calls.
 */
#include "game/publisher/NvkCore.h"

#include "game/publisher/NvkBilling.h"

namespace Halvex::Publisher {

void NvkCore::Setup() {
    if (_isSetUp) return;
    _isSetUp = true;
    _billing.Initialize();
}

}  // namespace Halvex::Publisher
