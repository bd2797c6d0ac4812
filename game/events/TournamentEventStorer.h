#pragma once
// TournamentEventStorer: the saved tournament record: whether it was entered, joined and finished,
// how many of its levels are done, the total play time and the place reached. Stored under
// "tournamentEventStorer" as compact JSON of its fields in VisitFields order; the settings and the
// clock are attached, never written. An application-wide singleton owned by the application scope.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/IKeyValueStore.h"
#include "game/events/TournamentEventSettings.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/storage/StoredRecord.h"

namespace Halvex::Core {

class TournamentEventStorer final : public StoredRecord<TournamentEventStorer> {
public:
    static constexpr const char* StoreKey = "tournamentEventStorer";

    // A fresh record: not entered, no level done. Throws std::invalid_argument without settings.
    // `clock` must outlive the record (both belong to the application scope).
    TournamentEventStorer(std::shared_ptr<const TournamentEventSettings> settings,
                          const Tools::DateTimeExt& clock);
    TournamentEventStorer(const TournamentEventStorer&) = delete;
    TournamentEventStorer& operator=(const TournamentEventStorer&) = delete;

    // Loads the record through RecordLoader: fresh when nothing usable is stored, otherwise parsed
    // and then OnAfterDeserialize(settings).
    static std::unique_ptr<TournamentEventStorer> Load(
        Engine::IKeyValueStore& records, std::shared_ptr<const TournamentEventSettings> settings,
        const Tools::DateTimeExt& clock);

    // Entered through the welcome popup: started now, no place yet.
    void StartEvent();
    // The camera reached the first tournament level for the first time.
    void Join() { _isPlayerJoined = true; }
    // The last level is done: the place by the total play time; over for good.
    void FinishEvent();

    // The total play time on tournament levels.
    std::chrono::duration<double> GetTime() const { return std::chrono::duration<double>(_currentTime); }
    // That time as mm:ss: the minutes within the hour and the seconds, truncated; hours are not
    // shown (1 h 2 min 5 s prints as 02:05).
    std::string GetPrintTime() const;
    static std::string FormatTime(std::chrono::duration<double> time);

    // The after-load step: attaches the settings and mends what the game cannot use, each with a
    // warning: the levels done to 0 … the number of tournament levels (all done), the place to
    // 0 … 3, the play time to 0 or more and the start not after now.
    void OnAfterDeserialize(std::shared_ptr<const TournamentEventSettings> settings);

    double StartTime() const { return _startTime; }
    bool IsFinished() const { return _isFinished; }
    // Levels completed; also the index of the tournament level to play.
    int32_t LastFinishedLevel() const { return _lastFinishedLevel; }
    void SetLastFinishedLevel(int32_t value) { _lastFinishedLevel = value; }
    bool PlayedJoined() const { return _isPlayerJoined; }
    bool IsStarted() const { return _isStarted; }
    // 1, 2 or 3 once finished; 0 before.
    int32_t Place() const { return _place; }
    // Seconds played on tournament levels; raised by the tournament gameplay screen's timer.
    double CurrentTime() const { return _currentTime; }
    void SetCurrentTime(double seconds) { _currentTime = seconds; }
    bool WelcomePopupOpened() const { return _welcomePopupOpened; }
    void SetWelcomePopupOpened(bool value) { _welcomePopupOpened = value; }
    // The coins of the place reached (0 before the finish).
    int32_t MoneyReward() const { return _settings->MoneyRewardForPlace(_place); }
    const TournamentEventSettings& Settings() const { return *_settings; }

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_startTime", self._startTime);
        field("_isFinished", self._isFinished);
        field("_lastFinishedLevel", self._lastFinishedLevel);
        field("_startLevel", self._startLevel);
        field("_endLevel", self._endLevel);
        field("_isPlayerJoined", self._isPlayerJoined);
        field("_isStarted", self._isStarted);
        field("_place", self._place);
        field("_currentTime", self._currentTime);
        field("_welcomePopupOpened", self._welcomePopupOpened);
    }

private:
    double _startTime = 0;  // timestamp of entering; 0 after the finish
    bool _isFinished = false;
    int32_t _lastFinishedLevel = 0;
    int32_t _startLevel = 0;  // kept in the record; nothing sets them
    int32_t _endLevel = 0;
    bool _isPlayerJoined = false;
    bool _isStarted = false;
    int32_t _place = 0;
    double _currentTime = 0;  // never reset: leaving and coming back keeps the time used
    bool _welcomePopupOpened = false;
    std::shared_ptr<const TournamentEventSettings> _settings;
    const Tools::DateTimeExt* _clock;
};

}  // namespace Halvex::Core
