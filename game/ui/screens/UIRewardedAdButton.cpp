/*
 * Keeps the button's look in step with the advertisement service through a routine that runs while
 * the button is enabled. Construct stores the service and starts polling if the node is already
 * active; otherwise OnEnable starts it later. Refresh is the one place that writes _isAvailable,
 * which is false until its first run.
 */
#include "game/ui/screens/UIRewardedAdButton.h"

#include "engine/app/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIRewardedAdButton::BindFields(UIRewardedAdButton& self, UIFieldReader& field) {
    UIButton::BindFields(self, field);
    field("_available", self._available);
    field("_notAvailable", self._notAvailable);
}

void UIRewardedAdButton::Inject(Engine::Container& c) {
    c.Call(*this, &UIRewardedAdButton::Construct);
}

void UIRewardedAdButton::Construct(Core::IAdsManager& ads) {
    _ads = &ads;
    // An enable that came before injection returned early for want of _ads, so it is repeated
    // here.
    if (GetNode().ActiveInHierarchy()) OnEnable();
}

void UIRewardedAdButton::OnEnable() {
    if (!_ads) return;
    // Construct can repeat an enable, so the old loop is stopped first; otherwise two would run
    // side by side.
    StopAllRoutines();
    StartRoutine(Poll());
}

Engine::Routine UIRewardedAdButton::Poll() {
    // Stops with the node: routines end when their component is disabled.
    for (;;) {
        Refresh();
        co_await Engine::WaitRealSeconds(kRefreshSeconds);
    }
}

void UIRewardedAdButton::Refresh() {
    const bool online =
        GetWorld().GetApplication().InternetReachability() != Engine::Reachability::NotReachable;
    _isAvailable = _ads && _ads->RewardedAvailable() && online;
    if (_available) _available->GetNode().SetActive(_isAvailable);
    if (_notAvailable) _notAvailable->GetNode().SetActive(!_isAvailable);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
