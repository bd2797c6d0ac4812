#pragma once
// TowerGenerator: turns a tower recipe into a level file's record, proven by the tower solver. It
// draws a hidden route (an order of the enemy floors) and gives each floor's enemies, in the order
// they are fought, levels a little below what the player has when he arrives along that route; so
// the route wins and a floor visited too early kills him. A board that the plain climb, floor by
// floor from the bottom, would also win is drawn again. The solver's route becomes "Solution" and
// is replayed with the scenario runner's code before the level is handed back. The same recipe and
// seed always give the same level. Refers to the content it is given.

#include <cstdint>

#include "tools/content/LevelGenerator.h"

namespace Halvex::ContentTool {

class TowerGenerator {
public:
    static constexpr int kAttempts = 200;

    explicit TowerGenerator(const ToolContent& content) : _content(content) {}

    GeneratedLevel Generate(const LevelRecipe& recipe, uint64_t seed) const;

private:
    const ToolContent& _content;
};

}  // namespace Halvex::ContentTool
