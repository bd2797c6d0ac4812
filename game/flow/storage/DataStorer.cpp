#include "game/flow/storage/DataStorer.h"

#include "game/flow/storage/RecordLoader.h"

namespace Halvex::Core {

std::unique_ptr<DataStorer> DataStorer::Load(Engine::IKeyValueStore& records, Engine::IKeyValueStore& plain) {
    LoadedRecord<DataStorer> loaded = RecordLoader(records).Load<DataStorer>();
    // Once per installation, the first stored record loaded starts with vibrations off.
    if (loaded.Origin == RecordOrigin::Stored && plain.ReadInt(VibrationResetKey, 0) == 0) {
        plain.WriteInt(VibrationResetKey, 1);
        loaded.Record->_isVibrationsOn = false;
    }
    return std::move(loaded.Record);
}

void DataStorer::SetMoney(int32_t value) {
    _money = value;
    OnMoneyChanged.Raise(this, value);
}

}  // namespace Halvex::Core
