#pragma once
// BlotData: the blot decal material of one category in tower fights. A plain value record held by
// GameSettings.

#include <string>

#include "game/core/board/Category.h"

namespace Halvex::Core {

struct BlotData {
    Core::Category Category = Core::Category::None;
    std::string Material;  // material name; the renderer resolves it
};

}  // namespace Halvex::Core
