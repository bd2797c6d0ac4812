#pragma once
// DuelLayout: turns a one-sided plain board (the player's cabin left of the floors) into a duel's:
// the floors move to the middle (x = 0, where the gameplay camera centres a duel whose two cabins
// are alike), the player's cabin keeps its side, and the opponent's cabin, empty and marked "ai",
// stands as far to the right of the floors with the same places, its place 0 farthest from them.
// The settings become Type Duel in the PvP sequence. Stateless.

namespace Halvex::Core {
class LevelSettings;
}

namespace Halvex::ContentTool {

class LevelLayout;

class DuelLayout {
public:
    // Throws std::invalid_argument for a board that is not one-sided with its shaft on the left.
    static void Apply(Core::LevelSettings& settings, const LevelLayout& layout);
};

}  // namespace Halvex::ContentTool
