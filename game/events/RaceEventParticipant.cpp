#include "game/events/RaceEventParticipant.h"

#include <algorithm>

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

}  // namespace Halvex::Core
