#pragma once
// PointerInput: turns SDL's mouse and touch events into pointer presses, moves and releases posted
// to the World (see PostPointer for where they go). Positions are drawable pixels with the origin
// at the bottom-left. One finger at a time, as the game plays; the mouse acts as finger 0 while its
// left button is down. Owned by the window loop; refers to the World it posts to.

#include <optional>

#include <glm/glm.hpp>

#include "game/core/board/PointerDelivery.h"

union SDL_Event;

namespace Engine {
class World;
}

namespace Liftwell::Desktop {

// Window coordinates (origin top-left, screen units) to drawable pixels (origin bottom-left).
glm::vec2 WindowToScreen(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawableSize);
// SDL touch coordinates (0 … 1 across the window, origin top-left) to drawable pixels.
glm::vec2 TouchToScreen(glm::vec2 normalised, glm::ivec2 drawableSize);

class PointerInput {
public:
    explicit PointerInput(Engine::World& world) : _world(world) {}

    // Handles pointer events; returns false for every other kind.
    bool Handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize);

private:
    using Phase = Halvex::Core::PointerPhase;
    void Send(Phase phase, int pointerId, glm::vec2 screen);

    Engine::World& _world;
    std::optional<long long> _finger;  // the touch finger being followed
    bool _mouseDown = false;
};

}  // namespace Liftwell::Desktop
