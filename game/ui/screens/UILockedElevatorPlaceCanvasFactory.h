#pragma once
// UILockedElevatorPlaceCanvasFactory: makes lock badges for closed cabin places, injected through
// the level scope. A singleton of the level scope, owned by it.

#include "game/core/board/ILockedElevatorPlaceCanvasFactory.h"

namespace Engine {
class Container;
}
namespace Halvex::Core {
class GameSettings;
class GameplayCamera;
class IAdsManager;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UILockedElevatorPlaceCanvasFactory : public Core::ILockedElevatorPlaceCanvasFactory {
public:
    UILockedElevatorPlaceCanvasFactory(Engine::Container& resolver, Core::GameSettings& gameSettings,
                                       Core::GameplayCamera& gameplayCamera, Core::IAdsManager& ads)
        : _resolver(resolver), _gameSettings(gameSettings), _gameplayCamera(gameplayCamera), _ads(ads) {}

    Engine::Node& Create(Engine::Node& elevatorNode, Core::CharacterPlace& place) override;

private:
    Engine::Container& _resolver;
    Core::GameSettings& _gameSettings;
    Core::GameplayCamera& _gameplayCamera;
    Core::IAdsManager& _ads;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
