#pragma once
// RaceEventStorer: the saved race record: the running race's start, its four participants, the
// stage whose race comes next and the highest level credited. Stored under "raceEventStorer" as
// compact JSON of its fields in VisitFields order; the settings and the clock are attached, never
// written. An application-wide singleton owned by the application scope.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/IKeyValueStore.h"
#include "game/events/RaceEventParticipant.h"
#include "game/events/RaceEventSettings.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/storage/StoredRecord.h"

namespace Halvex::Core {

class RaceEventStorer final : public StoredRecord<RaceEventStorer> {
public:
    static constexpr const char* StoreKey = "raceEventStorer";
    static constexpr int32_t PointsPerLevel = 100;
    static constexpr int32_t FirstPlaceReward = 600;  // coins for place 1; the other places earn nothing

    // A fresh record: no race, no level credited, stage 1. Throws std::invalid_argument without
    // settings. `clock` must outlive the record (both belong to the application scope).
    RaceEventStorer(std::shared_ptr<const RaceEventSettings> settings, const Tools::DateTimeExt& clock);
    RaceEventStorer(const RaceEventStorer&) = delete;
    RaceEventStorer& operator=(const RaceEventStorer&) = delete;

    // Loads the record through RecordLoader: fresh when nothing usable is stored, otherwise parsed
    // and then OnAfterDeserialize(settings).
    static std::unique_ptr<RaceEventStorer> Load(Engine::IKeyValueStore& records,
                                                 std::shared_ptr<const RaceEventSettings> settings,
                                                 const Tools::DateTimeExt& clock);

    // Starts a race over the level numbers [startLevel, endLevel] now: four new participants, the
    // simulated ones ahead with 30, 60 and 90 points, then ranked.
    void StartRaceEvent(int32_t startLevel, int32_t endLevel);
    // The player accepted the race (the welcome popup's join button).
    void Join() { _isPlayerJoined = true; }
    // Credits the completed main-line level `levelIndex` (from 0) to the player once, moves the
    // simulated participants on and re-ranks; every previous score is first set to the score, so
    // after the call it is each racer's score before this level. Finishing the race's last level
    // ends the race.
    void LevelFinish(int32_t levelIndex);
    // Moves the simulated participants on for the time since their last progress, or pulls one up
    // to the player's level when the player leads it by too much. Does not re-rank.
    void UpdateFakeData();
    // Sorts the participants by score, highest first, and numbers their places from 1.
    void UpdateParticipantPlaces();
    // Ends the race: finished, no start time, next stage.
    void FinishRaceEvent();
    // Time away from the main line (a tournament level) gives the simulated participants nothing.
    void SetLastLevelFinishTimeValueToCurrentTime();
    // After the result popup: ready for the next race.
    void Reset();

    // Seconds until the running race ends (negative once it has run out).
    std::chrono::duration<double> GetTimeLeftUntilEnd() const;
    // That time as hh:mm:ss, the seconds truncated; a race that has run out shows 00:00:00.
    std::string GetPrintTimeLeftUntilEnd() const;
    // Formats a count of seconds the way the race clock shows it.
    static std::string FormatTimeLeft(std::chrono::duration<double> left);

    // The after-load step: attach the settings, mend what the game cannot use (each with a warning:
    // times not from 0 to now, a stage outside 1 … 3, levels and scores below 0 or above their
    // ceilings), move the simulated participants on (a race that ran out while the game was closed
    // only up to its end), re-rank, and finish such a race.
    void OnAfterDeserialize(std::shared_ptr<const RaceEventSettings> settings);

    // The stage after both races.
    static constexpr int32_t kLastStage = 3;

    // A race is running: now is before its start plus Duration.
    bool IsActive() const;
    double TournamentStartTime() const { return _startTime; }
    bool IsFinished() const { return _isFinished; }
    const std::vector<RaceEventParticipant>& Participants() const { return _participants; }
    // The player's entry, or nullptr when there is none (no race yet).
    const RaceEventParticipant* Player() const;
    bool PlayedJoined() const { return _isPlayerJoined; }
    int32_t LastFinishedLevel() const { return _lastFinishedLevel; }
    int32_t Stage() const { return _stage; }
    int32_t StartLevel() const { return _startLevel; }
    int32_t EndLevel() const { return _endLevel; }
    const RaceEventSettings& Settings() const { return *_settings; }

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_startTime", self._startTime);
        field("_isFinished", self._isFinished);
        field("_participants", self._participants);
        field("_isPlayerJoined", self._isPlayerJoined);
        field("_lastFinishedLevel", self._lastFinishedLevel);
        field("_stage", self._stage);
        field("_startLevel", self._startLevel);
        field("_endLevel", self._endLevel);
    }

private:
    double Now() const { return _clock->GetCurrentUnixTimestamp(); }
    RaceEventParticipant* FindPlayer();
    // UpdateFakeData as of the timestamp `t`.
    void UpdateFakeDataAt(double t);
    void RepairStoredValues(double now);

    double _startTime = 0;  // 0 while no race runs
    bool _isFinished = false;
    std::vector<RaceEventParticipant> _participants;  // in place order after each ranking
    bool _isPlayerJoined = false;
    int32_t _lastFinishedLevel = -1;  // highest level index credited, across all races
    int32_t _stage = 1;               // 1, 2, then 3 when both races are over
    int32_t _startLevel = 0;
    int32_t _endLevel = 0;
    std::shared_ptr<const RaceEventSettings> _settings;
    const Tools::DateTimeExt* _clock;
};

}  // namespace Halvex::Core
