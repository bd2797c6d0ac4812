#pragma once
// ChestGenerator: turns a chest recipe into a level file's record, proven by the chest solver. It
// draws a hidden route (an order of the chest floors) and locks each floor's chests, in the order
// they are visited, for the key the bearer holds when he arrives along that route; the last chest of
// a floor hands over the key the next floor of the route asks for. So the route wins and a floor
// visited out of turn kills him. A board that the plain climb, floor by floor from the bottom,
// would also win is drawn again. The solver's route becomes "Solution" and is replayed with the
// scenario runner's code before the level is handed back. The same recipe and seed always give the
// same level. Refers to the content it is given.

#include <cstdint>

#include "tools/content/LevelGenerator.h"

namespace Halvex::ContentTool {

class ChestGenerator {
public:
    static constexpr int kAttempts = 200;

    explicit ChestGenerator(const ToolContent& content) : _content(content) {}

    GeneratedLevel Generate(const LevelRecipe& recipe, uint64_t seed) const;

private:
    const ToolContent& _content;
};

}  // namespace Halvex::ContentTool
