/*
 * Connects the level to its chest cabin on enabling, keeping null when the first elevator is of
 * another type.
 */
#include "game/core/special/ChestLevel.h"

#include "game/core/special/ChestElevator.h"

namespace Halvex::Core {

void ChestLevel::OnEnable() {
    _chestElevator = WatchCabin<ChestElevator>();
}

}  // namespace Halvex::Core
