#pragma once
// ShopElementType: the two kinds of shop elements, character skins and backdrop backgrounds. A plain
// value, owned by whoever holds it (a ShopElement names its kind).

#include <optional>
#include <string_view>

namespace Halvex::Core {

enum class ShopElementType { Skin = 0, Background = 1 };

const char* ToString(ShopElementType type);
std::optional<ShopElementType> ShopElementTypeFromName(std::string_view name);

}  // namespace Halvex::Core
