#pragma once
// LevelDatabaseService: maps a sequence to its catalogue (Tournament -> tournament, Bonus -> bonus,
// everything else -> default). Owned by whoever builds it (the game scope picks its catalogue
// itself and does not register this); it shares the catalogues with the settings that hold them.

#include <memory>

#include "game/core/LevelSequenceName.h"
#include "game/flow/content/LevelDatabase.h"

namespace Halvex::Core {

class LevelDatabaseService {
public:
    // Any catalogue may be left empty (null) when nothing asks for its sequence.
    LevelDatabaseService(std::shared_ptr<LevelDatabase> defaultLevelDatabase,
                         std::shared_ptr<LevelDatabase> bonusLevelDatabase,
                         std::shared_ptr<LevelDatabase> tournamentLevelDatabase);

    // Throws std::logic_error when the catalogue of that sequence was not given.
    const LevelDatabase& GetLevelDatabase(LevelSequenceName sequence) const;

private:
    std::shared_ptr<LevelDatabase> _defaultLevelDatabase;
    std::shared_ptr<LevelDatabase> _bonusLevelDatabase;
    std::shared_ptr<LevelDatabase> _tournamentLevelDatabase;
};

}  // namespace Halvex::Core
