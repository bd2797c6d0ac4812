/*
 * Holds a level list and looks levels up by wrapped index. Both ways of filling the list refuse
 * null entries, which is why lookups can dereference an entry without checking it.
 */
#include "game/flow/content/LevelDatabase.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Halvex::Core {

namespace {
void RequireNoEmptyEntry(const LevelDatabase::LevelList& levels) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (!levels[i])
            throw std::invalid_argument(fmt::format(
                "LevelDatabase: entry {} is empty; every position of a catalogue must name a level", i));
}
}  // namespace

LevelDatabase::LevelDatabase(LevelList levels) : _levels(std::move(levels)) {
    RequireNoEmptyEntry(_levels);
}

void LevelDatabase::SetLevels(LevelList levels) {
    // Checked before the move, so a refused list leaves the old catalogue in place.
    RequireNoEmptyEntry(levels);
    _levels = std::move(levels);
}

const LevelSettings& LevelDatabase::GetLevelByIndex(int index) const {
    return *GetLevelPtrByIndex(index);
}

const std::shared_ptr<LevelSettings>& LevelDatabase::GetLevelPtrByIndex(int index) const {
    if (_levels.empty())
        throw std::out_of_range(fmt::format(
            "LevelDatabase::GetLevelByIndex({}): the catalogue is empty; give every catalogue at least "
            "one level in content/settings/game.json",
            index));
    if (index < 0)
        throw std::out_of_range(fmt::format(
            "LevelDatabase::GetLevelByIndex({}): a level index is never negative; the first level is 0",
            index));
    // With 3 levels, index 7 gives position 1. The checks above matter here: an empty list would
    // divide by zero, and -1 % 3 stays -1, a huge size_t.
    return _levels[static_cast<size_t>(index % Count())];
}

}  // namespace Halvex::Core
