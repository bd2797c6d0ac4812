/*
 * Builds the environment of a run in one of two ways: wholly in memory, or over the files of one
 * data folder. Either way the two stores come first, then the clock, and last the date helper that
 * works over that clock. The caller gets the finished value and owns everything in it except the
 * clock, which it may share.
 */
#include "game/flow/app/AppEnvironment.h"

#ifndef __EMSCRIPTEN__
#include "engine/storage/EncryptedKeyValueStore.h"
#endif
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlainKeyValueStore.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/flow/services/time/SystemClock.h"

namespace Halvex::Core {

AppEnvironment AppEnvironment::InMemory(std::chrono::system_clock::time_point now) {
    return InMemory(std::make_shared<Tools::ManualClock>(now));
}

// The clock must not be null here: unlike OnDisk, this factory has no fallback and dereferences it
// at once.
AppEnvironment AppEnvironment::InMemory(std::shared_ptr<Tools::IClock> clock) {
    AppEnvironment env;
    env.Records = std::make_unique<Engine::MemoryKeyValueStore>();
    env.Options = std::make_unique<Engine::MemoryKeyValueStore>();
    env.Clock = std::move(clock);
    // Clock has to be set before this line. The clock object sits on the heap, so moving the
    // environment later doesn't change the address Time was given.
    env.Time = std::make_unique<Tools::DateTimeExt>(*env.Clock);
    env.CountryLookup = GeoIP::GeoIPSettings{};  // no server: nothing leaves the process
    return env;
}

AppEnvironment AppEnvironment::OnDisk(const std::filesystem::path& dataDir,
                                      std::shared_ptr<Tools::IClock> clock, RecordsSealing sealing) {
    AppEnvironment env;
    env.DataDir = dataDir;
#ifdef __EMSCRIPTEN__
    // The browser build has no sealed store (libsodium is not built for it); its front end asks
    // for plain records.
    (void)sealing;
    env.Records = std::make_unique<Engine::PlainKeyValueStore>(dataDir / kPlainRecordsFile);
#else
    if (sealing == RecordsSealing::Plain)
        env.Records = std::make_unique<Engine::PlainKeyValueStore>(dataDir / kPlainRecordsFile);
    else
        env.Records = std::make_unique<Engine::EncryptedKeyValueStore>(dataDir / "records.dat",
                                                                       dataDir / "records.key");
#endif
    env.Options = std::make_unique<Engine::PlainKeyValueStore>(dataDir / "options.dat");
    env.Clock = clock ? std::move(clock) : std::make_shared<Tools::SystemClock>();
    env.Time = std::make_unique<Tools::DateTimeExt>(*env.Clock);
    return env;
}

}  // namespace Halvex::Core
