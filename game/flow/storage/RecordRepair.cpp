/*
 * Brings single values of a loaded record into range and logs a warning for each change. Clamp
 * leaves a value already in range alone; every repair goes through Warn, the one place where the
 * count goes up. Messages are formatted before the value is overwritten, so they show the stored
 * one.
 */
#include "game/flow/storage/RecordRepair.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Halvex::Core {

bool RecordRepair::Clamp(std::string_view field, int32_t& value, int32_t min, int32_t max) {
    if (value >= min && value <= max) return false;
    const int32_t sound = value < min ? min : max;
    Warn(fmt::format("{} was {}, outside {} … {}; using {}", field, value, min, max, sound));
    value = sound;
    return true;
}

bool RecordRepair::Clamp(std::string_view field, double& value, double min, double max) {
    if (std::isfinite(value) && value >= min && value <= max) return false;
    // Only a finite value above the maximum becomes the maximum. For a range of 0 to 10, 12.5
    // gives 10, while NaN and both infinities give 0.
    const double sound = std::isfinite(value) && value > max ? max : min;
    Warn(fmt::format("{} was {}, outside {} … {}; using {}", field, value, min, max, sound));
    value = sound;
    return true;
}

// Does not test the value: each call warns and counts, so the caller decides beforehand that it is
// bad.
void RecordRepair::Replace(std::string_view field, int32_t& value, int32_t sound, std::string_view why) {
    Warn(fmt::format("{} was {}, which {}; using {}", field, value, why, sound));
    value = sound;
}

void RecordRepair::Replace(std::string_view field, bool& value, bool sound, std::string_view why) {
    Warn(fmt::format("{} was {}, which {}; using {}", field, value, why, sound));
    value = sound;
}

void RecordRepair::Note(std::string_view what) {
    Warn(what);
}

void RecordRepair::Warn(std::string_view text) {
    ++_count;
    Engine::Log::Warningf("{}: the stored {}; the rest of the record is kept", _record, text);
}

}  // namespace Halvex::Core
