#pragma once
// KeyboardInput: turns SDL's key presses into the World's key-down input (see Engine::PostKeyDown),
// queued for the next frame. A key held down is one press: SDL's repeats are dropped. Keys the game
// does not listen to are ignored. Owned by the window loop; refers to the World it posts to.

union SDL_Event;

namespace Engine {
class World;
}

namespace Liftwell::Desktop {

class KeyboardInput {
public:
    explicit KeyboardInput(Engine::World& world) : _world(world) {}

    // Handles key events; returns false for every other kind.
    bool Handle(const SDL_Event& event);

private:
    Engine::World& _world;
};

}  // namespace Liftwell::Desktop
