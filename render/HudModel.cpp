#include "render/HudModel.h"

#include <fmt/format.h>

#include "game/core/board/Level.h"
#include "game/flow/content/LevelSettings.h"

namespace Liftwell::Render {

std::string HudModel::TitleFor(int levelIndex, Core::LevelSequenceName sequence) {
    if (sequence == Core::LevelSequenceName::Bonus) return "EXTRA LEVEL";
    const char* word = sequence == Core::LevelSequenceName::Tournament ? "STAGE" : "LEVEL";
    int number = levelIndex + 1;
    return number < 10 ? fmt::format("{} 0{}", word, number) : fmt::format("{} {}", word, number);
}

std::string HudModel::MovesFor(const Core::Level& level) {
    if (!level.Settings) return {};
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
