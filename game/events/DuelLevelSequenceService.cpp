/*
 * Builds the level of a duel match in place of the one already held. The choice rests on a stored
 * flag that Create reads but does not change, so calling it again while the flag is unset builds
 * the tutorial again, if there is one.
 */
#include "game/events/DuelLevelSequenceService.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/core/board/Level.h"
#include "game/events/DuelSettings.h"
#include "game/events/DuelStorer.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelFactory.h"

namespace Halvex::Core {

// The storer and the settings are kept as references, so both must outlive this service.
DuelLevelSequenceService::DuelLevelSequenceService(DuelStorer& duelStorer, const DuelSettings& duelSettings,
                                                   std::shared_ptr<LevelDatabase> database,
                                                   LevelFactory& factory, ILevelIndex& levelIndex)
    : LevelSequenceService(std::move(database), factory, levelIndex),
      _duelStorer(duelStorer),
      _duelSettings(duelSettings) {}

void DuelLevelSequenceService::Create() {
    if (CurrentLevel) DestroyLevel(CurrentLevel);
    // Cleared before the build, so the pointer does not refer to the destroyed level while the
    // factory runs.
    CurrentLevel = nullptr;
    if (!_duelStorer.IsShowedTutorial() && _duelSettings.TutorialLevel) {
        CurrentLevel = &factory.Create(*_duelSettings.TutorialLevel);
    } else {
        // Without a tutorial level the first duel is a match like any other.
        if (!_duelStorer.IsShowedTutorial())
            Engine::Log::Error(
                "DuelLevelSequenceService: the first duel plays the tutorial level, and none is named; "
                "name it in \"TutorialLevel\" of content/events/duel.json");
        CurrentLevel = &factory.Create(levelIndex.GetValue());
    }
    CurrentLevel->GetNode().SetPosition({0, 0, 0});
}

}  // namespace Halvex::Core
