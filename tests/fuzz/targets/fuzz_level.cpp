// A level file: parsed as the validator reads it; one that parses is built and started headless,
// as the game would play it.
#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    using namespace Halvex::Core;
    static LevelStage stage(LiftwellFuzz::Shipped());
    ContentReadOptions strict;
    strict.RefuseUnknownMembers = true;
    // The level refers to its settings until the next build replaces it.
    static std::shared_ptr<LevelSettings> built;
    try {
        auto settings = std::make_shared<LevelSettings>(
            ContentLoader::ParseLevel(LiftwellFuzz::Text(data, size), "fuzz.json", strict));
        Level& level = stage.Build(*settings);
        built = settings;
        ScenarioRunner runner(stage.GetWorld(), level);
        if (runner.Start()) runner.Tap(0);
    } catch (const ContentError&) {
    }
    return 0;
}
