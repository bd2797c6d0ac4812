#pragma once
// RaceEventParticipant: one of the four racers (Id 0 the player, 1 to 3 simulated), a value record
// held in RaceEventStorer's participant list and stored with it. Score and level only change
// through their clamping setters.

#include <cstdint>
#include <string_view>

namespace Halvex::Core {

class RecordRepair;

class RaceEventParticipant {
public:
    static constexpr int32_t PlayerId = 0;

    // An empty participant, filled when a stored record is read.
    RaceEventParticipant() = default;
    // Score 0, place 0 (not ranked yet); the level is clamped to [0, maxLevel]; `now` is the
    // timestamp of the participant's last progress.
    RaceEventParticipant(int32_t id, int32_t maxScore, int32_t lastFinishLevel, int32_t maxLevel, double now);

    int32_t Score() const { return _score; }
    // PreviousScore takes the old score; the score is clamped to [0, MaxScore].
    void SetScore(int64_t value);
    int32_t LastFinishLevel() const { return _lastLevelFinishLevel; }
    // Clamped to [0, MaxLevel].
    void SetLastFinishLevel(int64_t value);
    int32_t MaxLevel() const { return _maxLevel; }
    bool IsPlayer() const { return Id == PlayerId; }
    // After loading: ceilings from 0, score, previous score and level within their ceilings, the
    // place within the four, the last progress not after `now`. `path` names the entry in warnings.
    void RepairStoredValues(RecordRepair& repair, std::string_view path, double now);

    int32_t Id = 0;
    double LastLevelFinishTime = 0;  // timestamp of the last progress (DateTimeExt)
    int32_t Place = 0;               // from 1 after ranking; 0 before
    int32_t MaxScore = 0;
    int32_t PreviousScore = 0;  // the score before the last change; the badge animates from it

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("Id", self.Id);
        field("LastLevelFinishTime", self.LastLevelFinishTime);
        field("Place", self.Place);
        field("MaxScore", self.MaxScore);
        field("PreviousScore", self.PreviousScore);
        field("_score", self._score);
        field("_lastLevelFinishLevel", self._lastLevelFinishLevel);
        field("_maxLevel", self._maxLevel);
    }

private:
    int32_t _score = 0;
    int32_t _lastLevelFinishLevel = 0;
    int32_t _maxLevel = 0;
};

}  // namespace Halvex::Core
