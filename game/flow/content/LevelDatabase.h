#pragma once
// LevelDatabase: an ordered catalogue of levels; position 0 is the first level. Owned through
// shared_ptr by GameSettings (and the event settings); it shares its LevelSettings with any other
// catalogue that lists the same level file.

#include <memory>
#include <vector>

#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

class LevelDatabase {
public:
    using LevelList = std::vector<std::shared_ptr<LevelSettings>>;

    LevelDatabase() = default;
    // Throws std::invalid_argument for an empty entry: every position must name a level.
    explicit LevelDatabase(LevelList levels);

    const LevelList& Levels() const { return _levels; }
    int Count() const { return static_cast<int>(_levels.size()); }

    // levels[index mod Count]; any non-negative index wraps round to the start. Throws
    // std::out_of_range for a negative index or an empty catalogue.
    const LevelSettings& GetLevelByIndex(int index) const;
    const std::shared_ptr<LevelSettings>& GetLevelPtrByIndex(int index) const;

    // Replaces the list (content tooling only; the game never changes a catalogue).
    void SetLevels(LevelList levels);

private:
    LevelList _levels;
};

}  // namespace Halvex::Core
