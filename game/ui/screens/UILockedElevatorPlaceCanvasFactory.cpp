/*
 * Builds the badge node under the elevator node, with its widget and tap trigger. Both components
 * are added before injection, so the container can reach them; the place is not among the injected
 * services and is set by hand.
 */
#include "game/ui/screens/UILockedElevatorPlaceCanvasFactory.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxTrigger.h"
#include "game/flow/content/GameSettings.h"
#include "game/ui/screens/UILockedElevatorPlaceWorldCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

Engine::Node& UILockedElevatorPlaceCanvasFactory::Create(Engine::Node& elevatorNode,
                                                         Core::CharacterPlace& place) {
    // An empty setting falls back to the default name. The conditional yields a temporary string,
    // which the const reference keeps alive.
    const std::string& name = _gameSettings.LockedElevatorPlaceUI.empty()
                                  ? std::string("LockedElevatorPlaceUI")
                                  : _gameSettings.LockedElevatorPlaceUI;
    Engine::Node& node = elevatorNode.AddChild(name);
    auto& badge = node.AddComponent<UILockedElevatorPlaceWorldCanvas>();
    // The badge is tapped in the world, before the floors: its own trigger on the "UI" layer.
    auto& hit = node.AddComponent<Engine::BoxTrigger>();
    hit.Size = {0.8f, 0.8f, 0.2f};
    node.SetLayer("UI");
    _resolver.InjectNode(node);
    badge.SetPlace(place);
    node.SetActive(true);
    return node;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
