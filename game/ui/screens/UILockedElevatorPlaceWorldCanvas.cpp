/*
 * Turns a tap on the badge into a rewarded ad and, after a full watch, an open place. Construct
 * and SetPlace must both have run before a tap has any effect.
 */
#include "game/ui/screens/UILockedElevatorPlaceWorldCanvas.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/core/board/CharacterPlace.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/services/ads/IAdsManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UILockedElevatorPlaceWorldCanvas::Inject(Engine::Container& c) {
    c.Call(*this, &UILockedElevatorPlaceWorldCanvas::Construct);
}

void UILockedElevatorPlaceWorldCanvas::Construct(Core::GameplayCamera& gameplayCamera,
                                                 Core::IAdsManager& ads) {
    _camera = &gameplayCamera;
    _ads = &ads;
}

void UILockedElevatorPlaceWorldCanvas::ClickUnlockButtonHandler() {
    if (!_ads || !_place || !_ads->RewardedAvailable()) return;
    // The ad ends later, so the callback holds a reference it can test again before touching the
    // badge or its place.
    Engine::Ref<UILockedElevatorPlaceWorldCanvas> self(this);
    _ads->ShowRewarded(kPlacement, [self](bool watched) {
        if (!watched || !self || !self->_place) return;
        self->_place->Closed = false;
        self->GetNode().SetActive(false);
    });
}

}  // namespace Halvex::FrameworkUI::HyperCasual
