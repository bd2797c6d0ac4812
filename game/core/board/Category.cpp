/*
 * Converts categories to names and back through one table, where a name's index is its category's
 * value plus one.
 */
#include "game/core/board/Category.h"

#include <array>

namespace Halvex::Core {

namespace {
// The order must follow the enumeration: None (-1) is at 0, Group1 (0) at 1 and Unknown (12) at
// 13.
constexpr std::array<const char*, 14> kNames = {"None",    "Group1",  "Group2",  "Group3", "Group4",
                                                "Group5",  "Group6",  "Group7",  "Group8", "Group9",
                                                "Group10", "Group11", "Group12", "Unknown"};
}

const char* ToString(Category category) {
    int v = static_cast<int>(category) + 1;
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(v)] : "?";
}

// "Group3" is found at index 3 and gives value 2.
std::optional<Category> CategoryFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Category>(static_cast<int>(i) - 1);
    return std::nullopt;
}

}  // namespace Halvex::Core
