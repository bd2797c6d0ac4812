#pragma once
// DuelSettings: the duel's opponent table, the player's template entry, its levels and the level
// from which it opens. One read-only record for the whole game, read from content/events/duel.json
// at start-up and shared by the application scope; the game never writes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/events/DuelParticipant.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

class DuelSettings {
public:
    // The duel catalogue; none until the content names its level files.
    std::shared_ptr<LevelDatabase> Database;
    // Id, name, country code and starting score of each opponent.
    std::vector<DuelParticipant> Opponents;
    // The player's id, name, score and place are copied from it into a new league table.
    DuelParticipant Player;
    std::string OpponentElementPrefab;  // one row of the participants list, by template name
    // The first duel, played while the duel tutorial has not been shown; none until it exists.
    std::shared_ptr<LevelSettings> TutorialLevel;
    int32_t StartLevel = 9;  // level number (index + 1) from which the duel is open
};

}  // namespace Halvex::Core
