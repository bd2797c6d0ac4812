/*
 * Turns a level's state into the HUD's strings. For takes the sequence from the level's settings,
 * or Default when there are none, fills the title and the moves, and leaves Ad unset, so no
 * advertisement panel appears unless one is added afterwards.
 */
#include "render/HudModel.h"

#include <fmt/format.h>

#include "game/core/board/Level.h"
#include "game/flow/content/LevelSettings.h"
#include "game/ui/screens/LevelTitle.h"

namespace Liftwell::Render {

std::string HudModel::TitleFor(int levelIndex, Core::LevelSequenceName sequence) {
    using Halvex::FrameworkUI::HyperCasual::LevelTitle;
    if (sequence == Core::LevelSequenceName::Bonus) return LevelTitle::Extra;
    return sequence == Core::LevelSequenceName::Tournament ? LevelTitle::Stage(levelIndex)
                                                           : LevelTitle::Level(levelIndex);
}

std::string HudModel::MovesFor(const Core::Level& level) {
    if (!level.Settings) return {};
    // A negative limit means no limit, while 0 counts as a real one.
    if (level.Settings->MaxSteps < 0) return "MOVES \u221E";
    return fmt::format("MOVES {}", level.IsStarted() ? level.Steps() : level.Settings->MaxSteps);
}

HudModel HudModel::For(const Core::Level& level, int levelIndex) {
    HudModel hud;
    hud.Title =
        TitleFor(levelIndex, level.Settings ? level.Settings->Sequence : Core::LevelSequenceName::Default);
    hud.Moves = MovesFor(level);
    return hud;
}

}  // namespace Liftwell::Render
