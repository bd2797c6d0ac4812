#pragma once
// WindowLoop: the interactive game: a shown window, the session stepped with the real frame time
// (clamped), pointer input, focus changes and the screen size handed to the World, one frame drawn
// per vsync, and the player's records saved when the window closes. Stateless; Run owns everything
// it makes for the length of the game.

#include "DesktopOptions.h"

namespace Liftwell::Desktop {

class WindowLoop {
public:
    // The longest frame the game is stepped by, so a stall (a dragged window) is not a jump.
    static constexpr float kMaxFrameSeconds = 0.1f;

    // Returns the process exit status. Throws when the window, the graphics or the game cannot start.
    static int Run(const DesktopOptions& options);
};

}  // namespace Liftwell::Desktop
