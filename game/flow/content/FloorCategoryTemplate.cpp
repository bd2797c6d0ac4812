/*
 * Fetches the component's floor and settings during injection; both pointers stay null until then.
 */
#include "game/flow/content/FloorCategoryTemplate.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/core/board/Floor.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::Core {

void FloorCategoryTemplate::Inject(Engine::Container& c) {
    c.Call(*this, &FloorCategoryTemplate::Construct);
}

void FloorCategoryTemplate::Construct(GameSettings& gameSettings) {
    // Only the address is kept, so the settings must outlive this component.
    _gameSettings = &gameSettings;
    _floor = GetNode().GetComponent<Floor>();
}

}  // namespace Halvex::Core
