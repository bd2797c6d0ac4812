#pragma once
// AppEnvironment: what one run of the game stands on outside the content: the two key-value stores
// (the player's records and the plain options), the wall clock and the data folder. The program
// that composes the game owns it and keeps it alive for the whole run. Tests and the scenario
// runner use memory stores and a manual clock; the desktop game uses the files of the data folder
// and the system clock (the headless game runner the same files with a clock of its own).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/IKeyValueStore.h"
#include "game/flow/services/geoip/GeoIPSettings.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/services/time/IClock.h"

namespace Halvex::Core {

struct AppEnvironment {
    std::unique_ptr<Engine::IKeyValueStore> Records;  // the five records and "NoAds" (encrypted on disk)
    std::unique_ptr<Engine::IKeyValueStore> Options;  // plain: "VIBRO_UPDATED", "currentLang"
    std::shared_ptr<Tools::IClock> Clock;             // shared with a runner that moves it
    std::unique_ptr<Tools::DateTimeExt> Time;         // over Clock
    std::filesystem::path DataDir;                    // empty: nothing is written to disk
    // Why the data folder could not be written at the start (read-only, full disk); empty when it could.
    std::optional<std::string> StorageProblem;
    // The menu has told the player what the start found wrong with the saved data (once a run).
    bool StorageNoticeShown = false;
    // The country lookup's server and limits for this run when they are not the content's: a run
    // in memory (tests, screenshots) asks nobody, and a test may name a server of its own.
    std::optional<GeoIP::GeoIPSettings> CountryLookup;

    // Memory stores and a manual clock standing at `now`; the country lookup asks nobody.
    static AppEnvironment InMemory(std::chrono::system_clock::time_point now = {});
    // Memory stores and `clock`.
    static AppEnvironment InMemory(std::shared_ptr<Tools::IClock> clock);
    // How the records are kept on disk: sealed (the desktop), or in the plain store's readable
    // format where a key could only sit beside them and so would protect nothing (the browser).
    enum class RecordsSealing { Encrypted, Plain };
    static constexpr const char* kPlainRecordsFile = "records.store";

    // The records' and the options' stores of `dataDir`, and `clock` (null: the system clock).
    static AppEnvironment OnDisk(const std::filesystem::path& dataDir,
                                 std::shared_ptr<Tools::IClock> clock = nullptr,
                                 RecordsSealing sealing = RecordsSealing::Encrypted);
};

}  // namespace Halvex::Core
