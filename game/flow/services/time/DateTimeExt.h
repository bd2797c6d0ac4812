#pragma once
// DateTimeExt: the game's timestamp clock. Every stored start time and every elapsed-seconds
// comparison (advertisement timing, race and tournament records, the screen flow) uses
// GetCurrentUnixTimestamp, so its offset cancels in differences but is part of the stored values.
// Owned by the application scope; it refers to the clock it was given, which that scope also owns.

#include "game/flow/services/time/IClock.h"

namespace Halvex::Tools {

class DateTimeExt {
public:
    // The timestamp's zero is 1970-01-01 08:00:00 UTC: it runs eight hours behind Unix time.
    static constexpr double kEpochOffsetSeconds = 8 * 60 * 60;

    explicit DateTimeExt(const IClock& clock) : _clock(clock) {}

    // Seconds, with fraction, from 1970-01-01 08:00:00 UTC to now.
    double GetCurrentUnixTimestamp() const;
    // The same measure for any moment.
    static double ToTimestamp(std::chrono::system_clock::time_point utc);

private:
    const IClock& _clock;
};

}  // namespace Halvex::Tools
