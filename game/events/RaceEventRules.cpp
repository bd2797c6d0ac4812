/*
 * Decides which race popup the main menu shows, and starts the race itself when the player stands
 * at a stage's start level.
 */
#include "game/events/RaceEventRules.h"

namespace Halvex::Core {

RaceEventPopup RaceEventRules::CheckOnMainMenu(RaceEventStorer& race, int32_t currentBaseLevel) {
    const RaceEventSettings& s = race.Settings();
    // Widened before adding 1 so the largest index cannot overflow; index 6 gives 7, the default
    // stage-1 start.
    const int64_t shown = static_cast<int64_t>(currentBaseLevel) + 1;
    if (!race.IsActive()) {
        if (race.Stage() == 1 && shown == s.StartLevelStage1) {
            race.StartRaceEvent(s.StartLevelStage1, s.EndLevelStage1);
            return RaceEventPopup::Welcome;
        }
        if (race.Stage() == 2 && shown == s.StartLevelStage2) {
            race.StartRaceEvent(s.StartLevelStage2, s.EndLevelStage2);
            return RaceEventPopup::Welcome;
        }
    }
    if (race.IsFinished() && race.PlayedJoined()) return RaceEventPopup::Result;
    return RaceEventPopup::None;
}

}  // namespace Halvex::Core
