#pragma once
// DuelStorer: the saved duel record: the league table (the player's entry and the opponents with
// the scores earned so far), the current match's opponent and level, and the duel's offer and
// tutorial flags. Stored under "duelStorer" as compact JSON of its fields in VisitFields order;
// the settings, the sorted table and the point of entry are never written. An application-wide
// singleton owned by the application scope; neither copied nor moved, because the sorted table
// points into it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/events/DuelParticipant.h"
#include "game/events/DuelSettings.h"
#include "game/flow/storage/StoredRecord.h"

namespace Halvex::Core {

class DuelStorer final : public StoredRecord<DuelStorer> {
public:
    static constexpr const char* StoreKey = "duelStorer";
    // Entries shown above and below the player in the participants list.
    static constexpr int DisplayedAroundPlayer = 14;

    // A fresh record: no league table yet. Throws std::invalid_argument without settings.
    explicit DuelStorer(std::shared_ptr<const DuelSettings> settings);
    DuelStorer(const DuelStorer&) = delete;
    DuelStorer& operator=(const DuelStorer&) = delete;

    // Loads the record through RecordLoader: fresh when nothing usable is stored, otherwise parsed
    // and then OnAfterDeserialize(settings).
    static std::unique_ptr<DuelStorer> Load(Engine::IKeyValueStore& records,
                                            std::shared_ptr<const DuelSettings> settings);

    // Builds the league table once: the player's entry from the settings' template with
    // `userCountry`, the opponents as the settings list them; then sorted. Later calls do nothing.
    void Initialize(const std::string& userCountry);
    // Sorts the table by score, highest first, the player ahead of equal opponents, and numbers the
    // places from 1.
    void SortParticipants();
    // The opponent of the current (or last) match, or nullptr when the index is outside the table
    // (no table yet, or a damaged record).
    DuelParticipant* GetCurrentOpponent();
    const DuelParticipant* GetCurrentOpponent() const;
    // A uniformly random index into the opponents, [0, count); 0 when there are none.
    int32_t GetRandomOpponentIndex(Engine::Random& random) const;
    // Copies of the table around the player: up to 14 entries above, the player, up to 14 below, in
    // table order. Empty when the table has no player entry.
    std::vector<DuelParticipant> GetDisplayedParticipants() const;

    // The after-load step: attach the settings, mend what the game cannot use (each with a
    // warning: counters and scores below 0, an opponent index outside the table, a table that lost
    // its opponents or the player's mark), then rebuild and sort a stored table.
    void OnAfterDeserialize(std::shared_ptr<const DuelSettings> settings);

    const DuelSettings& Settings() const { return *_settings; }
    const DuelParticipant& Player() const { return _player; }
    int32_t PlayerScore() const { return _player.Score(); }
    // Stores the player's score and re-sorts the table.
    void SetPlayerScore(int32_t value);
    int32_t CurrentOpponentIndex() const { return _currentOpponentIndex; }
    void SetCurrentOpponentIndex(int32_t value) { _currentOpponentIndex = value; }
    // Index into the duel catalogue of the current match's level.
    int32_t CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int32_t value) { _currentLevel = value; }
    bool IsInit() const { return _isInit; }
    bool IsShowedTutorial() const { return _isShowedTutorial; }
    void SetIsShowedTutorial(bool value) { _isShowedTutorial = value; }
    bool IsPopupShown() const { return _isPopupShown; }
    void SetIsPopupShown(bool value) { _isPopupShown = value; }
    int32_t LevelAtWhichPopupIsShown() const { return _levelAtWhichPopupIsShown; }
    void SetLevelAtWhichPopupIsShown(int32_t value) { _levelAtWhichPopupIsShown = value; }
    int32_t Matches() const { return _matches; }
    void SetMatches(int32_t value) { _matches = value; }
    const std::vector<DuelParticipant>& Opponents() const { return _opponents; }
    // The opponents and the player, sorted: the very entries of the record, so a score written
    // through one is seen through the other. Empty until the table exists.
    const std::vector<DuelParticipant*>& Participants() const { return _participants; }
    // How the current match was entered: "icon", "popUp", "levelCompleted" or "levelFailed".
    const std::string& PointOfEntry() const { return _pointOfEntry; }
    void SetPointOfEntry(std::string value) { _pointOfEntry = std::move(value); }

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_player", self._player);
        field("_currentOpponentIndex", self._currentOpponentIndex);
        field("_currentLevel", self._currentLevel);
        field("_isInit", self._isInit);
        field("_isShowedTutorial", self._isShowedTutorial);
        field("_isPopupShown", self._isPopupShown);
        field("_levelAtWhichPopupIsShown", self._levelAtWhichPopupIsShown);
        field("_matches", self._matches);
        field("_opponents", self._opponents);
    }

private:
    // Participants = the opponents, then the player.
    void RebuildParticipants();
    void RepairStoredValues();

    std::shared_ptr<const DuelSettings> _settings;
    // Before the table exists an empty entry (written as an object of default values).
    DuelParticipant _player;
    int32_t _currentOpponentIndex = 0;
    int32_t _currentLevel = 0;
    bool _isInit = false;
    bool _isShowedTutorial = false;
    bool _isPopupShown = false;
    int32_t _levelAtWhichPopupIsShown = 0;
    int32_t _matches = 0;
    std::vector<DuelParticipant> _opponents;
    std::vector<DuelParticipant*>
        _participants;  // into _opponents and _player; rebuilt whenever those are replaced
    std::string _pointOfEntry;
};

}  // namespace Halvex::Core
