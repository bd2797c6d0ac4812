#pragma once
// RaceEventSettings: the race event's tunables (length, the first and last level of each stage) and
// the names of its pictures. One read-only record for the whole game, read from
// content/events/race.json at start-up and shared by the application scope; nothing changes it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Halvex::Core {

class RaceEventSettings {
public:
    int32_t Duration = 28800;      // seconds a race runs (8 hours)
    int32_t StartLevelStage1 = 7;  // level numbers as the player sees them (index + 1)
    int32_t EndLevelStage1 = 35;
    int32_t StartLevelStage2 = 37;
    int32_t EndLevelStage2 = 62;
    std::vector<std::string> BadgeIcons;  // sprite names; element p - 1 is the icon of place p
    std::string CenterSpriteStage1;       // picture of the stage-1 welcome popup
    std::string CenterSpriteStage2;

    // The icon of `place` (from 1), or none when there is no icon for it.
    std::optional<std::string> GetBadgeIconByPlace(int32_t place) const {
        if (place < 1 || static_cast<size_t>(place) > BadgeIcons.size()) return std::nullopt;
        return BadgeIcons[static_cast<size_t>(place) - 1];
    }
};

}  // namespace Halvex::Core
