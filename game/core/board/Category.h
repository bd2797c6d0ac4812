#pragma once
// Category: the kind a character belongs to and a floor must be filled with. Unknown marks a hidden
// character whose real category is its previous one.

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class Category {
    None = -1,
    Group1 = 0,
    Group2,
    Group3,
    Group4,
    Group5,
    Group6,
    Group7,
    Group8,
    Group9,
    Group10,
    Group11,
    Group12,
    Unknown = 12,
};

inline constexpr int kCategoryGroupCount = 12;

const char* ToString(Category category);
std::optional<Category> CategoryFromName(std::string_view name);
inline int CategoryValue(Category c) {
    return static_cast<int>(c);
}

}  // namespace Halvex::Core
