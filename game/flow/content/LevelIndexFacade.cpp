/*
 * Reads and writes one level number whose storage depends on GameManager::Sequence, which is
 * looked up again on each call. Nothing is cached here, so a sequence change between a read and a
 * write sends the write to a different counter. Both switches must map a sequence to the same
 * storer field, or a written value would not be the one read back.
 */
#include "game/flow/content/LevelIndexFacade.h"

#include "game/events/DuelStorer.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

int LevelIndexFacade::GetValue() const {
    switch (GameManager::Sequence) {
        case LevelSequenceName::Default:
            return _dataStorer.CurrentBasicLevel();
        case LevelSequenceName::Bonus:
            return _dataStorer.CurrentBonusLevel();
        case LevelSequenceName::Tournament:
            return _tournamentEventStorer.LastFinishedLevel();
        case LevelSequenceName::PvP:
            return _duelStorer.CurrentLevel();
    }
    // Reached only for a sequence outside the four cases, since each case returns.
    return 0;
}

void LevelIndexFacade::SetValue(int value) {
    switch (GameManager::Sequence) {
        case LevelSequenceName::Default:
            _dataStorer.SetCurrentBasicLevel(value);
            break;
        case LevelSequenceName::Bonus:
            _dataStorer.SetCurrentBonusLevel(value);
            break;
        case LevelSequenceName::Tournament:
            _tournamentEventStorer.SetLastFinishedLevel(value);
            break;
        case LevelSequenceName::PvP:
            _duelStorer.SetCurrentLevel(value);
            break;
    }
}

}  // namespace Halvex::Core
