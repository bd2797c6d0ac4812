#pragma once
// ShopBadge: the rule that invites the player into the shop. Each time the player continues from
// the level-completed screen, at most one threshold is passed:
//
//   impressions 0: the player has finished the first level (CurrentBasicLevel >= 1)
//   impressions 1 … 4: Money >= 500, 1000, 1500, 2000
//   impressions 5 or more: nothing
//
// Passing one sets the badge (IsShowNotification) and counts the impression; opening the shop
// clears the badge. Stateless; the records hold everything.

#include <array>
#include <cstdint>

namespace Halvex::Core {

class DataStorer;
class ShopStorer;

class ShopBadge {
public:
    // Coins needed for the badge after impressions 1, 2, 3 and 4.
    static constexpr std::array<int32_t, 4> MoneyThresholds = {500, 1000, 1500, 2000};
    static constexpr int32_t MaxImpressions = 1 + static_cast<int32_t>(MoneyThresholds.size());

    // Runs the rule once; returns whether a threshold was passed (the badge is then due).
    static bool OnLevelContinued(ShopStorer& shop, const DataStorer& data);
};

}  // namespace Halvex::Core
