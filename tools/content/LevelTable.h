#pragma once
// LevelTable: the recipe table and the generated levels described for people: one line per recipe
// (liftwell-content recipes) and the Markdown table of content/README.md, one row per band of ten
// levels with its floors, places, features, median optimum and median slack. Stateless.

#include <string>
#include <vector>

#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelRecipe.h"

namespace Halvex::ContentTool {

class LevelTable {
public:
    static constexpr size_t kBand = 10;

    static std::string Describe(const LevelRecipe& recipe);
    // `levels[i]` was made from `recipes[i]`.
    static std::string Markdown(const std::vector<LevelRecipe>& recipes,
                                const std::vector<GeneratedLevel>& levels);
};

}  // namespace Halvex::ContentTool
