// A stored record's text as the encrypted store hands it back: the first byte picks the record,
// the rest is its text. The record loads (repairing what it cannot use), then saves.
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/flow/storage/DataStorer.h"
#include "game/flow/storage/StoredRecords.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    using namespace Halvex::Core;
    if (size == 0) return 0;
    const auto& content = LiftwellFuzz::Shipped();
    static Halvex::Tools::ManualClock clock(
        std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
    static Halvex::Tools::DateTimeExt time(clock);
    Engine::MemoryKeyValueStore records, plain;
    const size_t which = data[0] % StoredRecords::SaveOrder.size();
    records.WriteText(StoredRecords::SaveOrder[which], LiftwellFuzz::Text(data + 1, size - 1));
    StoredRecords stored(records, plain);
    auto data0 = DataStorer::Load(records, plain);
    auto race = RaceEventStorer::Load(records, content.Race, time);
    auto shop = ShopStorer::Load(records, content.Shop);
    auto tournament = TournamentEventStorer::Load(records, content.Tournament, time);
    auto duel = DuelStorer::Load(records, content.Duel);
    for (const IStoredRecord* record : std::initializer_list<const IStoredRecord*>{
             data0.get(), race.get(), shop.get(), tournament.get(), duel.get()})
        stored.Add(*record);
    stored.SaveAll();
    return 0;
}
