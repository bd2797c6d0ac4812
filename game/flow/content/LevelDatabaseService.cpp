/*
 * Picks one of three shared catalogues by sequence. A missing catalogue is accepted at
 * construction and reported only when its sequence is asked for.
 */
#include "game/flow/content/LevelDatabaseService.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Halvex::Core {

LevelDatabaseService::LevelDatabaseService(std::shared_ptr<LevelDatabase> defaultLevelDatabase,
                                           std::shared_ptr<LevelDatabase> bonusLevelDatabase,
                                           std::shared_ptr<LevelDatabase> tournamentLevelDatabase)
    : _defaultLevelDatabase(std::move(defaultLevelDatabase)),
      _bonusLevelDatabase(std::move(bonusLevelDatabase)),
      _tournamentLevelDatabase(std::move(tournamentLevelDatabase)) {}

const LevelDatabase& LevelDatabaseService::GetLevelDatabase(LevelSequenceName sequence) const {
    // Points at the member instead of copying the shared_ptr, so one null check below serves all
    // three cases. Starting from the default means any sequence without its own branch lands
    // there.
    const std::shared_ptr<LevelDatabase>* chosen = &_defaultLevelDatabase;
    const char* which = "default";
    if (sequence == LevelSequenceName::Tournament) {
        chosen = &_tournamentLevelDatabase;
        which = "tournament";
    } else if (sequence == LevelSequenceName::Bonus) {
        chosen = &_bonusLevelDatabase;
        which = "bonus";
    }
    if (!*chosen)
        throw std::logic_error(fmt::format(
            "LevelDatabaseService::GetLevelDatabase({}): no {} catalogue was given; pass it to the "
            "constructor (default, bonus, tournament in that order)",
            ToString(sequence), which));
    // The reference shares no ownership; it holds only while this service or another owner keeps
    // the catalogue.
    return **chosen;
}

}  // namespace Halvex::Core
