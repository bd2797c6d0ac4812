#pragma once
// DataStorer: the player's main persisted record: level progress, coins, tutorial flags and the
// sound, music and vibration options, and the hints used. Stored under "dataStorer" as compact JSON of its
// fields in the order declared in VisitFields. An application-wide singleton owned by the application scope.

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/flow/storage/StoredRecord.h"

namespace Halvex::Core {

class DataStorer final : public StoredRecord<DataStorer> {
public:
    static constexpr const char* StoreKey = "dataStorer";
    // Plain-store marker of the once-per-installation vibration reset.
    static constexpr const char* VibrationResetKey = "VIBRO_UPDATED";

    // A fresh record: the first-start values.
    DataStorer() = default;
    DataStorer(const DataStorer&) = delete;
    DataStorer& operator=(const DataStorer&) = delete;

    // Loads the record from `records` (the encrypted store) through RecordLoader. After a
    // successful parse, the first one of this installation (`plain` has no "VIBRO_UPDATED" yet, or
    // 0) sets the marker to 1 and turns vibrations off. A fresh or unreadable record leaves the
    // marker alone. A parsed record's values out of range are mended (RepairStoredValues).
    static std::unique_ptr<DataStorer> Load(Engine::IKeyValueStore& records, Engine::IKeyValueStore& plain);

    // Moves every value the game cannot use to the nearest sound one, with a warning each: level
    // indices to 0 … RecordRepair::kMaxIndex (the catalogues wrap round, so any index from 0
    // names a level), coins and counters to 0 or more. Returns how many it mended.
    int RepairStoredValues();

    // Sender and new amount; raised on every assignment of Money, also when the amount is unchanged.
    Engine::Event<DataStorer*, int32_t> OnMoneyChanged;

    int32_t CurrentBasicLevel() const { return _currentBaseLevel; }
    void SetCurrentBasicLevel(int32_t value) { _currentBaseLevel = value; }
    int32_t CurrentBonusLevel() const { return _currentBonusLevel; }
    void SetCurrentBonusLevel(int32_t value) { _currentBonusLevel = value; }
    bool IsShowBonusLevelSuggestion() const { return _isShowBonusLevelSuggestion; }
    void SetIsShowBonusLevelSuggestion(bool value) { _isShowBonusLevelSuggestion = value; }
    bool IsShowBasicTutorial() const { return _isShowBasicTutorial; }
    void SetIsShowBasicTutorial(bool value) { _isShowBasicTutorial = value; }
    bool IsShowTowerTutorial() const { return _isShowTowerTutorial; }
    void SetIsShowTowerTutorial(bool value) { _isShowTowerTutorial = value; }
    bool IsShowChestTutorial() const { return _isShowChestTutorial; }
    void SetIsShowChestTutorial(bool value) { _isShowChestTutorial = value; }
    bool IsShowGangTutorial() const { return _isShowGangTutorial; }
    void SetIsShowGangTutorial(bool value) { _isShowGangTutorial = value; }
    bool IsVibrationsOn() const { return _isVibrationsOn; }
    void SetIsVibrationsOn(bool value) { _isVibrationsOn = value; }
    bool IsSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool value) { _isSoundOn = value; }
    bool IsMusicOn() const { return _isMusicOn; }
    void SetIsMusicOn(bool value) { _isMusicOn = value; }
    int32_t Money() const { return _money; }
    void SetMoney(int32_t value);
    int32_t CurrentGangSize() const { return _currentGangSize; }
    void SetCurrentGangSize(int32_t value) { _currentGangSize = value; }
    int32_t NoAdsDisplayedCount() const { return _noAdsDisplayedCount; }
    void SetNoAdsDisplayedCount(int32_t value) { _noAdsDisplayedCount = value; }
    // Hints the player has been shown; the first few are free (UIGameplayView::kFreeHints).
    int32_t HintsUsed() const { return _hintsUsed; }
    void SetHintsUsed(int32_t value) { _hintsUsed = value; }

    // The persisted fields, in stored order (see RecordJson).
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_currentBaseLevel", self._currentBaseLevel);
        field("_currentBonusLevel", self._currentBonusLevel);
        field("_isShowBonusLevelSuggestion", self._isShowBonusLevelSuggestion);
        field("_isShowBasicTutorial", self._isShowBasicTutorial);
        field("_isShowTowerTutorial", self._isShowTowerTutorial);
        field("_isShowChestTutorial", self._isShowChestTutorial);
        field("_isShowGangTutorial", self._isShowGangTutorial);
        field("_isVibrationsOn", self._isVibrationsOn);
        field("_isSoundOn", self._isSoundOn);
        field("_isMusicOn", self._isMusicOn);
        field("_money", self._money);
        field("_currentGangSize", self._currentGangSize);
        field("_noAdsDisplayedCount", self._noAdsDisplayedCount);
        field("_hintsUsed", self._hintsUsed);  // absent from records written before hints: 0
    }

private:
    int32_t _currentBaseLevel = 0;  // index of the current Default level; the player sees index + 1
    int32_t _currentBonusLevel = 0;
    bool _isShowBonusLevelSuggestion = false;
    bool _isShowBasicTutorial = true;
    bool _isShowTowerTutorial = true;
    bool _isShowChestTutorial = true;
    bool _isShowGangTutorial = true;  // kept in the record; nothing depends on it
    bool _isVibrationsOn = false;
    bool _isSoundOn = true;
    bool _isMusicOn = true;
    int32_t _money = 0;
    int32_t _currentGangSize = 0;  // kept in the record; nothing depends on it
    int32_t _noAdsDisplayedCount = 1;
    int32_t _hintsUsed = 0;
};

}  // namespace Halvex::Core
