#pragma once
// LevelGenerator: turns a recipe into a level file's record, proven by the solver: it shuffles a
// sorted board, solves it with the game's exchange, and keeps the first board whose optimum lands in
// the recipe's range, whose floors are all unfinished at the start and after the start sequence.
// MaxSteps is the optimum plus the recipe's slack, a timed recipe's Duration follows the solution's
// replay, and the solution is replayed with the scenario runner's code before the level is handed
// back. The same recipe and seed always give the same level. Refers to the content it is given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/content/LevelSettings.h"
#include "tools/content/LevelRecipe.h"

namespace Halvex::ContentTool {

class ToolContent;

struct GeneratedLevel {
    Core::LevelSettings Settings;
    std::vector<int> Solution;
    std::string Text;          // the level file
    int Attempts = 0;          // boards tried
    size_t Nodes = 0;          // states the accepted board's search stored
    double ReplaySeconds = 0;  // game time the solution takes to play
};

// No board met the recipe; the message names the recipe and what to loosen.
class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelGenerator {
public:
    static constexpr int kAttempts = 120;

    LevelGenerator(const ToolContent& content, size_t nodeLimit);

    GeneratedLevel Generate(const LevelRecipe& recipe, uint64_t seed) const;

    // Refuses a recipe the generator cannot make (std::invalid_argument, with the fix).
    static void Check(const LevelRecipe& recipe);
    // Writes the proven level's file into `level.Text` and validates it as the recipe's file; a
    // fault is the generator's own (std::logic_error).
    static void WriteChecked(const ToolContent& content, const LevelRecipe& recipe, GeneratedLevel& level);

private:
    const ToolContent& _content;
    size_t _nodeLimit;
};

}  // namespace Halvex::ContentTool
