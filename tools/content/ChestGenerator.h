#pragma once
// ChestGenerator: turns a chest recipe into a level file's record, proven by the chest solver. Along
// each hidden route (an order of the chest floors) it locks each floor's chests, in the order they
// are visited, for the key the bearer holds when he arrives along that route; the last chest of a
// floor hands over the key the next floor of the route asks for. So the route wins and a floor
// visited out of turn kills him. The route loop, the proof and the replay are the route
// generator's. Refers to the content it is given.

#include <cstdint>

#include "tools/content/LevelGenerator.h"

namespace Halvex::ContentTool {

class ChestGenerator {
public:
    explicit ChestGenerator(const ToolContent& content) : _content(content) {}

    GeneratedLevel Generate(const LevelRecipe& recipe, uint64_t seed) const;

private:
    const ToolContent& _content;
};

}  // namespace Halvex::ContentTool
