#pragma once
// FloorTemplate: the meshes of a floor of one category, named for the renderer. A plain value
// record held by GameSettings.

#include <string>

#include "game/core/board/Category.h"

namespace Halvex::Core {

struct FloorTemplate {
    Core::Category Category = Core::Category::None;
    std::string BackMesh;
    std::string DoorMesh;
};

}  // namespace Halvex::Core
