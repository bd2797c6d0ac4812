/*
 * Takes a fresh system clock reading per call, so results can jump when the device's time is
 * changed.
 */
#include "game/flow/services/time/SystemClock.h"

namespace Halvex::Tools {

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

}  // namespace Halvex::Tools
