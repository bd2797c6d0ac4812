/*
 * Start launches a routine that waits and then deactivates the node.
 */
#include "game/ui/effects/DisableAfterDelay.h"

#include "engine/core/Node.h"
#include "engine/routine/Routine.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::Tools {

namespace {
Engine::Routine HideAfter(Engine::Node& node, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    node.SetActive(false);
}
}  // namespace

void DisableAfterDelay::BindFields(DisableAfterDelay& self, FrameworkUI::UIFieldReader& field) {
    field("delay", self.Delay);
}

void DisableAfterDelay::Start() {
    // Delay is copied into the routine here, so changing it later does not alter a wait already
    // running.
    StartRoutine(HideAfter(GetNode(), Delay));
}

}  // namespace Halvex::Tools
