/*
 * Keeps the tournament's saved progress and turns accumulated play time into a final place. Load
 * yields a fresh record or a stored one mended by OnAfterDeserialize; StartEvent then marks it
 * entered and FinishEvent fixes the place. The start timestamp plays no part in the place.
 */
#include "game/events/TournamentEventStorer.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/flow/storage/RecordLoader.h"
#include "game/flow/storage/RecordRepair.h"

namespace Halvex::Core {

namespace {
std::shared_ptr<const TournamentEventSettings> Require(
    std::shared_ptr<const TournamentEventSettings> settings) {
    if (!settings)
        throw std::invalid_argument(
            "TournamentEventStorer: no TournamentEventSettings given; load content/events/tournament.json "
            "and "
            "pass it");
    return settings;
}
}  // namespace

TournamentEventStorer::TournamentEventStorer(std::shared_ptr<const TournamentEventSettings> settings,
                                             const Tools::DateTimeExt& clock)
    : _settings(Require(std::move(settings))), _clock(&clock) {}

std::unique_ptr<TournamentEventStorer> TournamentEventStorer::Load(
    Engine::IKeyValueStore& records, std::shared_ptr<const TournamentEventSettings> settings,
    const Tools::DateTimeExt& clock) {
    // Missing settings throw here, before any record is read; Require takes a copy, so the pointer
    // stays usable below.
    Require(settings);
    LoadedRecord<TournamentEventStorer> loaded = RecordLoader(records).Load<TournamentEventStorer>(
        [&] { return std::make_unique<TournamentEventStorer>(settings, clock); });
    if (loaded.Origin == RecordOrigin::Stored) loaded.Record->OnAfterDeserialize(settings);
    return std::move(loaded.Record);
}

// Play time and completed levels are left alone, so entering does not wipe progress.
void TournamentEventStorer::StartEvent() {
    _isStarted = true;
    _startTime = _clock->GetCurrentUnixTimestamp();
    _isFinished = false;
    _place = 0;
}

void TournamentEventStorer::FinishEvent() {
    // With the default thresholds 180 s gives place 1, 180.5 s place 2 and 301 s place 3.
    _place = _settings->PlaceForTime(_currentTime);
    _isStarted = false;
    _isFinished = true;
    _startTime = 0;
}

std::string TournamentEventStorer::GetPrintTime() const {
    return FormatTime(GetTime());
}

std::string TournamentEventStorer::FormatTime(std::chrono::duration<double> time) {
    // Whole seconds, truncated; nothing below zero (nor a NaN); capped so the conversion stays defined.
    const double seconds = time.count() > 0 ? std::min(time.count(), 1e12) : 0.0;
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void TournamentEventStorer::OnAfterDeserialize(std::shared_ptr<const TournamentEventSettings> settings) {
    // Attached first because the level count below is read through it.
    _settings = Require(std::move(settings));
    RecordRepair repair("TournamentEventStorer");
    // A clock below zero would otherwise put the upper bound under the lower one.
    const double now = std::max(_clock->GetCurrentUnixTimestamp(), 0.0);
    repair.Clamp("_startTime", _startTime, 0.0, now);
    // Without its catalogue the count of levels is unknown; any count from 0 is kept then.
    const int32_t levels = _settings->Database ? _settings->Database->Count() : RecordRepair::kMaxIndex;
    // The upper bound is the count itself, not the last index: with 10 levels, a stored 12 becomes
    // 10.
    repair.Clamp("_lastFinishedLevel", _lastFinishedLevel, 0, levels);
    repair.Clamp("_place", _place, 0, 3);
    repair.Clamp("_currentTime", _currentTime, 0.0, std::numeric_limits<double>::max());
}

}  // namespace Halvex::Core
