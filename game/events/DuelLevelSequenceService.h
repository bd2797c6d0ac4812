#pragma once
// DuelLevelSequenceService: the sequence of the duel: each match is one level at the origin, the
// tutorial level while the duel tutorial has not been shown, else the duel catalogue's level at the
// record's current level (the level index of the duel). No next level is built: every new match
// reloads the gameplay scene. Owned by the game scope.

#include <memory>

#include "game/flow/content/LevelSequenceService.h"

namespace Halvex::Core {

class DuelSettings;
class DuelStorer;

class DuelLevelSequenceService : public LevelSequenceService {
public:
    DuelLevelSequenceService(DuelStorer& duelStorer, const DuelSettings& duelSettings,
                             std::shared_ptr<LevelDatabase> database, LevelFactory& factory,
                             ILevelIndex& levelIndex);

    void Create() override;
    // A match is a single level: nothing to move on to.
    void Shift() override {}

private:
    DuelStorer& _duelStorer;
    const DuelSettings& _duelSettings;
};

}  // namespace Halvex::Core
