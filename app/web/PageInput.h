#pragma once
// PageInput: the page's touch and mouse events on the game's canvas, turned into pointer presses,
// moves and releases for the World's widget EventSystem (or, with none on screen, the input
// manager's raw notifications), posted so they run as the next frame's queued input, as the desktop
// front end does. Positions become drawing-buffer pixels with the origin at the bottom-left. One
// finger at a time; the mouse acts as finger 0 while its main button is down. Touches are taken
// from the page (no scrolling, zooming or copied mouse events). The page's key presses the game
// listens to become key-down input, queued likewise; a key held down is one press. Owned by
// WebGame; refers to the World it posts to.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/app/Keyboard.h"
#include "game/core/board/PointerDelivery.h"

namespace Engine {
class World;
}

namespace Liftwell::Web {

class PageInput {
public:
    using Phase = Halvex::Core::PointerPhase;

    // Listens on the canvas `selector` (and the window, for a mouse released outside it).
    PageInput(Engine::World& world, const char* selector);
    ~PageInput();
    PageInput(const PageInput&) = delete;
    PageInput& operator=(const PageInput&) = delete;

    // Canvas coordinates (CSS pixels, origin top-left) to drawing-buffer pixels (origin bottom-left).
    static glm::vec2 CanvasToScreen(glm::vec2 css, glm::vec2 cssSize, glm::ivec2 drawable);

    void Mouse(Phase phase, bool mainButton, glm::vec2 css);
    void Touch(Phase phase, long long id, glm::vec2 css);
    // A key going down, by its position's name ("Space"); true when the game listens to it.
    bool KeyDown(std::string_view code, bool repeat);

    // The key at a position's name, if the game listens to it.
    static std::optional<Engine::Key> KeyOfCode(std::string_view code);

private:
    void Send(Phase phase, glm::vec2 css);

    Engine::World& _world;
    const char* _selector;
    std::optional<long long> _finger;  // the touch being followed
    bool _mouseDown = false;
};

}  // namespace Liftwell::Web
