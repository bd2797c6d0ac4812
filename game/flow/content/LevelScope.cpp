/*
 * Tells the level's container how to supply three component lists taken from the node tree and one
 * canvas factory. The lists are collected inside the lambdas rather than in Configure itself, so
 * each reflects the tree as it stands when its lambda runs.
 */
#include "game/flow/content/LevelScope.h"

#include <vector>

#include "engine/core/Node.h"
#include "game/core/board/Character.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/ui/screens/UILockedElevatorPlaceCanvasFactory.h"

namespace Halvex::Core {

void LevelScope::Configure(Engine::Container& scope) {
    // The lambdas capture this raw pointer by value, so they must not run after the node is gone.
    Engine::Node* root = &GetNode();
    scope.RegisterScoped<std::vector<Floor*>>([root](Engine::Container&) {
        return std::make_shared<std::vector<Floor*>>(root->GetComponentsInChildren<Floor>(true));
    });
    scope.RegisterScoped<std::vector<Elevator*>>([root](Engine::Container&) {
        return std::make_shared<std::vector<Elevator*>>(root->GetComponentsInChildren<Elevator>(true));
    });
    scope.RegisterScoped<std::vector<Character*>>([root](Engine::Container&) {
        return std::make_shared<std::vector<Character*>>(root->GetComponentsInChildren<Character>(true));
    });
    scope.RegisterSingleton<ILockedElevatorPlaceCanvasFactory,
                            FrameworkUI::HyperCasual::UILockedElevatorPlaceCanvasFactory>(
        [](Engine::Container& c) {
            // The factory keeps working with the container it was resolved from, and the settings,
            // camera and ads manager must be resolvable there too.
            return std::make_shared<FrameworkUI::HyperCasual::UILockedElevatorPlaceCanvasFactory>(
                c, c.Resolve<GameSettings>(), c.Resolve<GameplayCamera>(), c.Resolve<IAdsManager>());
        });
}

}  // namespace Halvex::Core
