/*
 * Keeps two live levels, the one being played and its successor, building them through the factory
 * from the current level index.
 */
#include "game/flow/content/DefaultLevelSequenceService.h"

#include "engine/core/Node.h"
#include "game/core/board/Level.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelFactory.h"

namespace Halvex::Core {

void DefaultLevelSequenceService::Create() {
    if (CurrentLevel) DestroyLevel(CurrentLevel);
    if (NextLevel) DestroyLevel(NextLevel);
    int i = levelIndex.GetValue();
    CurrentLevel = &factory.Create(i);
    CurrentLevel->GetNode().SetPosition(CurrentPosition);
    NextLevel = &factory.Create(i + 1);
    NextLevel->GetNode().SetPosition(NextPosition);
}

// The index must already be advanced: after a move from 4 to 5, the level built earlier for 5
// becomes current and 6 is built.
void DefaultLevelSequenceService::Shift() {
    if (CurrentLevel) DestroyLevel(CurrentLevel);
    int v = levelIndex.GetValue();
    CurrentLevel = NextLevel;
    if (CurrentLevel) CurrentLevel->GetNode().SetPosition(CurrentPosition);
    NextLevel = &factory.Create(v + 1);
    NextLevel->GetNode().SetPosition(NextPosition);
}

}  // namespace Halvex::Core
