#pragma once
// LevelIndexFacade: the level index over the saved counter of the active sequence: the main line's
// and the bonus line's counters of DataStorer, the tournament's last finished level, the duel's
// current level. Any other sequence reads 0 and ignores writes. A singleton of the game scope.

#include "game/flow/content/ILevelIndex.h"

namespace Halvex::Core {

class DataStorer;
class TournamentEventStorer;
class DuelStorer;

class LevelIndexFacade : public ILevelIndex {
public:
    LevelIndexFacade(DataStorer& dataStorer, TournamentEventStorer& tournamentEventStorer,
                     DuelStorer& duelStorer)
        : _dataStorer(dataStorer), _tournamentEventStorer(tournamentEventStorer), _duelStorer(duelStorer) {}

    int GetValue() const override;
    void SetValue(int value) override;

private:
    DataStorer& _dataStorer;
    TournamentEventStorer& _tournamentEventStorer;
    DuelStorer& _duelStorer;
};

}  // namespace Halvex::Core
