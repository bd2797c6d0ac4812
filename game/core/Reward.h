#pragma once
// Reward: what a chest holds or a level carries in content, a kind and an amount. A plain value
// record, copied by whoever holds it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class RewardType { None = 0, Money = 1, Skin = 2, Background = 3 };

const char* ToString(RewardType type);
std::optional<RewardType> RewardTypeFromName(std::string_view name);

struct Reward {
    RewardType Type = RewardType::None;
    int32_t Value = 0;

    friend bool operator==(const Reward&, const Reward&) = default;
};

}  // namespace Halvex::Core
