#pragma once
// UILockedElevatorPlaceWorldCanvas: the lock badge over a closed cabin place. Tapping it offers a
// rewarded advertisement; once watched the place opens and the badge hides. A world-space widget
// component on the badge node (a child of the elevator), owned by it; it refers to its place.

#include "engine/core/Component.h"

namespace Halvex::Core {
class GameplayCamera;
class IAdsManager;
struct CharacterPlace;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UILockedElevatorPlaceWorldCanvas : public Engine::Component {
public:
    static inline const char* kPlacement = "UnlockPlaceInElevator";

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameplayCamera& gameplayCamera, Core::IAdsManager& ads);
    void SetPlace(Core::CharacterPlace& place) { _place = &place; }
    Core::CharacterPlace* Place() const { return _place; }
    void ClickUnlockButtonHandler();

private:
    Core::GameplayCamera* _camera = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::CharacterPlace* _place = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
