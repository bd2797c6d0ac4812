#pragma once
// PostPointer: how a window's or a page's pointer press, move or release reaches the game. It is
// posted to the World so it runs as the next frame's queued input; there the World's widget
// EventSystem hands it to the top-most element that takes it (the gameplay's full-screen input
// surface when no widget above it does), and a World without an EventSystem (nothing on screen
// takes the pointer yet) gets the input manager's raw notifications directly instead. Positions
// are drawable pixels with the origin at the bottom-left.

#include <glm/glm.hpp>

namespace Engine {
class World;
}

namespace Halvex::Core {

enum class PointerPhase { Down, Drag, Up };

void PostPointer(Engine::World& world, PointerPhase phase, int pointerId, glm::vec2 screen);

}  // namespace Halvex::Core
