#pragma once
// TowerGenerator: turns a tower recipe into a level file's record, proven by the tower solver. Along
// each hidden route (an order of the enemy floors) it gives each floor's enemies, in the order they
// are fought, levels a little below what the player has when he arrives along that route; so the
// route wins and a floor visited too early kills him. The route loop, the proof and the replay are
// the route generator's. Refers to the content it is given.

#include <cstdint>

#include "tools/content/LevelGenerator.h"

namespace Halvex::ContentTool {

class TowerGenerator {
public:
    explicit TowerGenerator(const ToolContent& content) : _content(content) {}

    GeneratedLevel Generate(const LevelRecipe& recipe, uint64_t seed) const;

private:
    const ToolContent& _content;
};

}  // namespace Halvex::ContentTool
