// The event files: the first byte picks race, tournament or duel, the rest is the file's text.
#include "game/events/EventSettingsLoader.h"
#include "tests/fuzz/FuzzSupport.h"

// Whatever byte comes first, its value modulo 3 picks a parser: 4 gives 1, a tournament. All three
// refuse unknown members, race through the argument and the others through the loader's content. A
// ContentError is a normal refusal; another exception would end the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    using namespace Halvex::Core;
    // Without this, data[0] would read past an empty input and size - 1 would wrap around.
    if (size == 0) return 0;
    ContentReadOptions strict;
    strict.RefuseUnknownMembers = true;
    static ContentLoader content(ContentLoader::DefaultContentDir(), strict);
    EventSettingsLoader loader(content);
    const std::string_view text = LiftwellFuzz::Text(data + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0:
                EventSettingsLoader::ParseRace(text, "race.json", strict);
                break;
            case 1:
                loader.ParseTournament(text, "tournament.json");
                break;
            default:
                loader.ParseDuel(text, "duel.json");
                break;
        }
    } catch (const ContentError&) {
    }
    return 0;
}
