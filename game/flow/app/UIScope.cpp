#include "game/flow/app/UIScope.h"

#include "engine/di/Container.h"

namespace Halvex::Core {

// No screen exists yet: the level-end, menu and event screens register here as they arrive.
void UIScope::Configure(Engine::Container&) {}

}  // namespace Halvex::Core
