/*
 * Converts reward kinds to names and back through the one set of spellings in ToString.
 */
#include "game/core/Reward.h"

namespace Halvex::Core {

const char* ToString(RewardType type) {
    switch (type) {
        case RewardType::None:
            return "None";
        case RewardType::Money:
            return "Money";
        case RewardType::Skin:
            return "Skin";
        case RewardType::Background:
            return "Background";
    }
    return "?";
}

std::optional<RewardType> RewardTypeFromName(std::string_view name) {
    // None is in the list, so "None" gives RewardType::None, which differs from the nullopt of an
    // unknown name.
    for (RewardType t : {RewardType::None, RewardType::Money, RewardType::Skin, RewardType::Background})
        if (name == ToString(t)) return t;
    return std::nullopt;
}

}  // namespace Halvex::Core
