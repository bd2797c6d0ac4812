#pragma once
// TournamentEventSettings: the tournament's levels, when it opens, its place thresholds by total
// play time and the coins of each place. One read-only record for the whole game, read from
// content/events/tournament.json at start-up and shared by the application scope.

#include <cstdint>
#include <memory>
#include <string>

#include "game/flow/content/LevelDatabase.h"

namespace Halvex::Core {

class TournamentEventSettings {
public:
    // The tournament levels in playing order; none until the content names its level files.
    std::shared_ptr<LevelDatabase> Database;
    std::string PedestalPrefab;  // the pedestal with its three chests, by template name
    int32_t StartLevel = 11;     // level number (index + 1) from which the tournament is open
    int32_t MoneyRewardForFirstPlace = 1000;
    int32_t MoneyRewardForSecondPlace = 800;
    int32_t MoneyRewardForThirdPlace = 600;
    double FinishTimeForFirstPlace = 180;   // total seconds up to which the finish is first
    double FinishTimeForSecondPlace = 300;  // up to which it is second; any later finish is third
    double FinishTimeForThirdPlace = 360;   // end of the time indicator's scale

    // 1 up to the first threshold, 2 up to the second, 3 after.
    int32_t PlaceForTime(double seconds) const {
        if (seconds <= FinishTimeForFirstPlace) return 1;
        if (seconds <= FinishTimeForSecondPlace) return 2;
        return 3;
    }

    // The coins of place 1, 2 or 3; no place (0) earns nothing.
    int32_t MoneyRewardForPlace(int32_t place) const {
        switch (place) {
            case 1:
                return MoneyRewardForFirstPlace;
            case 2:
                return MoneyRewardForSecondPlace;
            case 3:
                return MoneyRewardForThirdPlace;
            default:
                return 0;
        }
    }
};

}  // namespace Halvex::Core
