#pragma once
// LevelPayout: the rules of the level end screens that need no screen: what a level pays, when the
// bonus-level offer and the store's rating prompt are due, and the coins a chest level's key bearer
// gathered. Plain functions.

#include <cstdint>

namespace Engine {
class Random;
}

namespace Halvex::Core {
class Level;
}

namespace Halvex::FrameworkUI::HyperCasual {

struct LevelPayout {
    static constexpr int32_t kBonusLevelCoins = 150;
    static constexpr int32_t kMinLevelCoins = 20;  // a plain level pays 20 … 30 coins
    static constexpr int32_t kMaxLevelCoins = 30;

    // The plain payout of the level just ended: 150 for a bonus level, the key bearer's coins for a
    // chest level, otherwise 20 to 30 drawn from `random`.
    static int32_t Plain(const Core::Level* level, Engine::Random& random);
    // The coins the level's key bearer gathered (the first elevator's, else any in the level); 0
    // when the level has none.
    static int32_t CollectedCoins(const Core::Level& level);
    // Completing the main-line level with index v makes the bonus offer due: v = 6, 11, 16, …
    static bool IsBonusOfferDue(int completedIndex);
    // Completing the main-line level with index v asks for the store's rating: levels 5, 8 and 11.
    static bool IsRatingPromptDue(int completedIndex);
    // The percentage of players the completed screen says the player beat: 95 … 99.
    static int32_t BetterThanPercent(Engine::Random& random);
};

}  // namespace Halvex::FrameworkUI::HyperCasual
