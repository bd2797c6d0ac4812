#include "game/events/RaceEventParticipant.h"

#include <algorithm>
#include <string>

#include "game/flow/storage/RecordRepair.h"

namespace Halvex::Core {

namespace {
// Clamps to [0, high]; a negative ceiling (a damaged record) counts as 0, and the sum of a score
// and a catch-up is taken in 64 bits so it cannot wrap.
int32_t ClampToCeiling(int64_t value, int32_t high) {
    return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(value, high)));
}
}  // namespace

RaceEventParticipant::RaceEventParticipant(int32_t id, int32_t maxScore, int32_t lastFinishLevel,
                                           int32_t maxLevel, double now)
    : Id(id),
      LastLevelFinishTime(now),
      MaxScore(maxScore),
      _lastLevelFinishLevel(ClampToCeiling(lastFinishLevel, maxLevel)),
      _maxLevel(maxLevel) {}

void RaceEventParticipant::SetScore(int64_t value) {
    PreviousScore = _score;
    _score = ClampToCeiling(value, MaxScore);
}

void RaceEventParticipant::SetLastFinishLevel(int64_t value) {
    _lastLevelFinishLevel = ClampToCeiling(value, _maxLevel);
}

void RaceEventParticipant::RepairStoredValues(RecordRepair& repair, std::string_view path, double now) {
    const std::string at(path);
    repair.Clamp(at + "/MaxScore", MaxScore, 0, RecordRepair::kMaxInt);
    repair.Clamp(at + "/_score", _score, 0, MaxScore);
    repair.Clamp(at + "/PreviousScore", PreviousScore, 0, MaxScore);
    repair.Clamp(at + "/_maxLevel", _maxLevel, 0, RecordRepair::kMaxIndex);
    repair.Clamp(at + "/_lastLevelFinishLevel", _lastLevelFinishLevel, 0, _maxLevel);
    repair.Clamp(at + "/Place", Place, 0, 4);
    repair.Clamp(at + "/LastLevelFinishTime", LastLevelFinishTime, 0.0, now);
}

}  // namespace Halvex::Core
