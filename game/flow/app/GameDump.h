#pragma once
// GameDump: the headless game runner's "dump" line: one JSON object with the active sequence, the
// current level ({"index", "type", "title"}; null before the gameplay scene has a level), the
// player's money (null before the application scope exists), the shown screens (ScreenProbe) and
// the five records as stored under their keys (the stored JSON; null for a key not yet written,
// the text itself if it is not JSON). Member order is fixed, so a dump of the same state is the
// same line. Plain functions.

#include <nlohmann/json.hpp>

namespace Halvex::Core {

class GameApplication;

struct GameDump {
    // The record keys in the order they are written.
    static constexpr const char* kRecordKeys[] = {"dataStorer", "shopStorerPlayerPrefs", "raceEventStorer",
                                                  "tournamentEventStorer", "duelStorer"};

    static nlohmann::ordered_json Line(GameApplication& app);
};

}  // namespace Halvex::Core
