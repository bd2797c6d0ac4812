/*
 * Removes a level by destroying its root node; a null level is ignored, and CurrentLevel and
 * NextLevel keep their values.
 */
#include "game/flow/content/LevelSequenceService.h"

#include "engine/core/Node.h"
#include "game/core/board/Level.h"

namespace Halvex::Core {

void LevelSequenceService::DestroyLevel(Level* level) {
    if (level) level->GetNode().Destroy();
}

}  // namespace Halvex::Core
