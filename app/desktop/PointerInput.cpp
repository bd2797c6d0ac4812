/*
 * Converts SDL mouse and finger events to bottom-left pixel positions and posts them as one
 * pointer, always with id 0. Handle filters the events against two pieces of state, the held mouse
 * button and the followed finger, so that drags and releases go out only after a matching press.
 * Both conversions flip the y axis, because SDL counts downwards from the top.
 */
#include "PointerInput.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "game/core/board/PointerDelivery.h"

namespace Liftwell::Desktop {

glm::vec2 WindowToScreen(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // An empty window gets scale 1 instead of a division by zero. With a 540 × 960 window and 1080
    // × 1920 pixels, the point (100, 200) becomes (200, 1520).
    glm::vec2 scale(
        windowSize.x > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x) : 1.0f,
        windowSize.y > 0 ? static_cast<float>(drawableSize.y) / static_cast<float>(windowSize.y) : 1.0f);
    return {window.x * scale.x, static_cast<float>(drawableSize.y) - window.y * scale.y};
}

glm::vec2 TouchToScreen(glm::vec2 normalised, glm::ivec2 drawableSize) {
    return {normalised.x * static_cast<float>(drawableSize.x),
            (1.0f - normalised.y) * static_cast<float>(drawableSize.y)};
}

void PointerInput::Send(Phase phase, int pointerId, glm::vec2 screen) {
    Halvex::Core::PostPointer(_world, phase, pointerId, screen);
}

bool PointerInput::Handle(const SDL_Event& e, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as touch events; SDL's mouse copies of them would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            glm::vec2 at = WindowToScreen({e.button.x, e.button.y}, windowSize, drawableSize);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // A repeated press, or a release whose press was never seen, changes nothing and is
            // not posted.
            if (down == _mouseDown) return true;
            _mouseDown = down;
            Send(down ? Phase::Down : Phase::Up, 0, at);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return true;
            Send(Phase::Drag, 0, WindowToScreen({e.motion.x, e.motion.y}, windowSize, drawableSize));
            return true;
        case SDL_FINGERDOWN:
            if (_finger) return true;  // one finger plays
            _finger = static_cast<long long>(e.tfinger.fingerId);
            Send(Phase::Down, 0, TouchToScreen({e.tfinger.x, e.tfinger.y}, drawableSize));
            return true;
        case SDL_FINGERMOTION:
            // An empty _finger equals no id, so this drops other fingers as well as motion with
            // none followed.
            if (_finger != static_cast<long long>(e.tfinger.fingerId)) return true;
            Send(Phase::Drag, 0, TouchToScreen({e.tfinger.x, e.tfinger.y}, drawableSize));
            return true;
        case SDL_FINGERUP:
            if (_finger != static_cast<long long>(e.tfinger.fingerId)) return true;
            // Clearing the finger lets the next touch, whatever its id, start a new press.
            _finger.reset();
            Send(Phase::Up, 0, TouchToScreen({e.tfinger.x, e.tfinger.y}, drawableSize));
            return true;
        default:
            return false;
    }
}

}  // namespace Liftwell::Desktop
