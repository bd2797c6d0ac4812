#pragma once
// The active canvases of a World in drawing order: screen canvases by ascending SortingOrder (tree
// order on a tie), then world canvases in tree order. A canvas inside another canvas's tree is part
// of that canvas, not one of its own.

#include <vector>

namespace Engine {
class World;
}

namespace Engine::UI {
class Canvas;
}

namespace Engine::UI::Detail {

void CollectCanvases(World& world, std::vector<Canvas*>& out);

}  // namespace Engine::UI::Detail
