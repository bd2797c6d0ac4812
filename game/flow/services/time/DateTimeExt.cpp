/*
 * Converts a clock reading to fractional seconds and shifts it by kEpochOffsetSeconds.
 */
#include "game/flow/services/time/DateTimeExt.h"

namespace Halvex::Tools {

double DateTimeExt::GetCurrentUnixTimestamp() const {
    return ToTimestamp(_clock.UtcNow());
}

double DateTimeExt::ToTimestamp(std::chrono::system_clock::time_point utc) {
    // 08:00:30 UTC on the epoch day gives 28830 - 28800 = 30; moments before 08:00 that day are
    // negative.
    return std::chrono::duration<double>(utc.time_since_epoch()).count() - kEpochOffsetSeconds;
}

}  // namespace Halvex::Tools
