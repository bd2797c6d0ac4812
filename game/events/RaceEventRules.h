#pragma once
// RaceEventRules: when the race starts and which of its popups the main menu shows, and when a
// completed level is credited or the race bar shown. Static functions over the race record; nothing
// to own.

#include <cstdint>

#include "game/events/RaceEventStorer.h"

namespace Halvex::Core {

// What the main menu shows for the race.
enum class RaceEventPopup {
    None,     // nothing for the race; the menu's other offers are tried
    Welcome,  // a race has just started: the welcome popup
    Result,   // the race the player joined is over: the result popup
};

class RaceEventRules {
public:
    RaceEventRules() = delete;

    // The main menu's race check, with `currentBaseLevel` the main-line index (the menu shows it + 1):
    // 1. At the start level of the stage whose race comes next, with no race running: starts that
    //    stage's race now (whether or not the player joins) and answers Welcome. A stage whose start
    //    level has been passed is not offered later; a race already running is not restarted.
    // 2. Otherwise, when the race is finished and the player had joined: Result.
    // 3. Otherwise None.
    static RaceEventPopup CheckOnMainMenu(RaceEventStorer& race, int32_t currentBaseLevel);

    // A completed main-line level counts for the race: one is running and not finished.
    static bool CreditsLevel(const RaceEventStorer& race) { return race.IsActive() && !race.IsFinished(); }
    // The race progress bar shows during and after levels: the race runs and the player joined.
    static bool ShowsProgressBar(const RaceEventStorer& race) {
        return CreditsLevel(race) && race.PlayedJoined();
    }
};

}  // namespace Halvex::Core
