#include "KeyboardInput.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "engine/app/Keyboard.h"

namespace Liftwell::Desktop {

bool KeyboardInput::Handle(const SDL_Event& e) {
    if (e.type == SDL_KEYUP) return true;
    if (e.type != SDL_KEYDOWN) return false;
    if (e.key.repeat != 0) return true;
    // By position, not by the layout's letter: the bar under the thumbs on every layout.
    if (e.key.keysym.scancode == SDL_SCANCODE_SPACE) Engine::PostKeyDown(_world, Engine::Key::Space);
    return true;
}

}  // namespace Liftwell::Desktop
