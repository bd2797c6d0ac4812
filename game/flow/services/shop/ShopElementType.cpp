/*
 * Gives the element kinds their content names and reads them back through the same ToString, so
 * both directions agree.
 */
#include "game/flow/services/shop/ShopElementType.h"

namespace Halvex::Core {

const char* ToString(ShopElementType type) {
    switch (type) {
        case ShopElementType::Skin:
            return "Skin";
        case ShopElementType::Background:
            return "Background";
    }
    return "?";
}

// The match is exact: "Skin" is found, "skin" gives nullopt.
std::optional<ShopElementType> ShopElementTypeFromName(std::string_view name) {
    for (ShopElementType t : {ShopElementType::Skin, ShopElementType::Background})
        if (name == ToString(t)) return t;
    return std::nullopt;
}

}  // namespace Halvex::Core
