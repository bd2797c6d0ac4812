#pragma once
// HudModel: the words the simple HUD shows over the game: the level title ("LEVEL 01"), the moves
// left ("MOVES 8", "MOVES ∞" without a limit) and, while an advertisement plays, its panel.
// Plain value made by the front end each frame from the game's state.

#include <optional>
#include <string>

#include "game/core/LevelSequenceName.h"
#include "render/detail/GameNamespaces.h"

namespace Halvex::Core {
class Level;
}

namespace Liftwell::Render {

struct AdPanel {
    std::string Placement;
    int SecondsLeft = 0;
};

struct HudModel {
    std::string Title;
    std::string Moves;
    std::optional<AdPanel> Ad;

    // "LEVEL 07" for index 6 (a leading 0 below 10), "STAGE 03" in the tournament, "EXTRA LEVEL" for
    // a bonus level.
    static std::string TitleFor(int levelIndex, Core::LevelSequenceName sequence);
    // The moves left; before the level starts, the moves it allows. Empty without settings.
    static std::string MovesFor(const Core::Level& level);
    static HudModel For(const Core::Level& level, int levelIndex);
};

}  // namespace Liftwell::Render
