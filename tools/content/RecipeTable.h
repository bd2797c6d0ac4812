#pragma once
// RecipeTable: one recipe per position of the shipped catalogues, in play order. The Default
// catalogue ramps from tiny boards that teach one idea each to tall buildings; every fifth position
// (005, 010, …) is held by a plain stand-in until the tower and chest levels take it. The Bonus
// catalogue is a side line of wider, two-sided boards; the Duel catalogue holds the duels against
// the computer opponent, one-sided boards the player's and the opponent's cabins flank; the Tournament
// catalogue holds the tournament's ten levels. Names and
// positions come from the row's place in its list. Read-only, built on first use.

#include <string_view>
#include <vector>

#include "tools/content/LevelRecipe.h"

namespace Halvex::ContentTool {

class RecipeTable {
public:
    static const std::vector<LevelRecipe>& Default();
    static const std::vector<LevelRecipe>& Bonus();
    static const std::vector<LevelRecipe>& Duel();
    // The tournament's ten levels, in playing order.
    static const std::vector<LevelRecipe>& Tournament();
    // The duel played first, while the duel tutorial has not been shown ("duel-tutorial").
    static const LevelRecipe& DuelTutorial();
    // Default, Bonus, Duel, Tournament, then the duel tutorial.
    static std::vector<LevelRecipe> All();
    // By name ("default-012", "bonus-003", "duel-007", "duel-tutorial"); null when there is none.
    static const LevelRecipe* Find(std::string_view name);
};

}  // namespace Halvex::ContentTool
