/*
 * Brings the player's record from the store into a usable state: load, mend, then apply the
 * one-time vibration reset. Later coin changes are announced through SetMoney.
 */
#include "game/flow/storage/DataStorer.h"

#include "game/flow/storage/RecordLoader.h"
#include "game/flow/storage/RecordRepair.h"

namespace Halvex::Core {

std::unique_ptr<DataStorer> DataStorer::Load(Engine::IKeyValueStore& records, Engine::IKeyValueStore& plain) {
    LoadedRecord<DataStorer> loaded = RecordLoader(records).Load<DataStorer>();
    // Only parsed text can hold out-of-range values; a fresh record starts within the limits.
    if (loaded.Origin == RecordOrigin::Stored) loaded.Record->RepairStoredValues();
    // Once per installation, the first stored record loaded starts with vibrations off.
    if (loaded.Origin == RecordOrigin::Stored && plain.ReadInt(VibrationResetKey, 0) == 0) {
        plain.WriteInt(VibrationResetKey, 1);
        loaded.Record->_isVibrationsOn = false;
    }
    // The explicit move is required: a member of a local is not moved implicitly on return.
    return std::move(loaded.Record);
}

int DataStorer::RepairStoredValues() {
    RecordRepair repair("DataStorer");
    repair.Clamp("_currentBaseLevel", _currentBaseLevel, 0, RecordRepair::kMaxIndex);
    repair.Clamp("_currentBonusLevel", _currentBonusLevel, 0, RecordRepair::kMaxIndex);
    repair.Clamp("_money", _money, 0, RecordRepair::kMaxInt);
    repair.Clamp("_currentGangSize", _currentGangSize, 0, RecordRepair::kMaxInt);
    repair.Clamp("_noAdsDisplayedCount", _noAdsDisplayedCount, 0, RecordRepair::kMaxInt);
    repair.Clamp("_hintsUsed", _hintsUsed, 0, RecordRepair::kMaxInt);
    return repair.Count();
}

// Assigns before raising, so a handler that reads Money() sees the new amount.
void DataStorer::SetMoney(int32_t value) {
    _money = value;
    OnMoneyChanged.Raise(this, value);
}

}  // namespace Halvex::Core
