/*
 * Sweeps an arrow over a scale by tweening a single number from 0 to 1, which PlaceArrow() turns
 * into a position and MultiplierAt() into a factor.
 */
#include "game/ui/screens/UIDynamicRewardedPanel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIDynamicRewardedPanel::BindFields(UIDynamicRewardedPanel& self, UIFieldReader& field) {
    field("_arrow", self._arrow);
    field("_arrowRange", self._arrowRange);
}

void UIDynamicRewardedPanel::Play() {
    // The old sweep must end first, or two tweens would write the same amount.
    _tweener.Kill();
    _amount = 0;
    PlaceArrow();
    _tweener = GetWorld()
                   .Tweens()
                   .Float(0, 1, kSweepSeconds,
                          [this](float amount) {
                              _amount = amount;
                              PlaceArrow();
                          })
                   .SetEase(Engine::Ease::InOutQuint)
                   .SetLoops(-1, Engine::LoopType::Yoyo)
                   .SetTarget(this);
}

void UIDynamicRewardedPanel::Stop() {
    _tweener.Kill();
}

int UIDynamicRewardedPanel::MultiplierAt(float amount) {
    // Upper bounds are inclusive: 0.36 still gives 3, while 0.37 gives 4.
    if (amount <= 0.12f) return 2;
    if (amount <= 0.36f) return 3;
    if (amount <= 0.62f) return 4;
    if (amount <= 0.86f) return 3;
    return 2;
}

void UIDynamicRewardedPanel::SetAmount(float amount) {
    _amount = std::clamp(amount, 0.0f, 1.0f);
    PlaceArrow();
}

void UIDynamicRewardedPanel::PlaceArrow() {
    if (!_arrow) return;
    // With the default range of -400 to 400, an amount of 0.25 gives -400 + 0.25 * 800 = -200.
    const float x = _arrowRange.x + _amount * (_arrowRange.y - _arrowRange.x);
    _arrow->SetAnchoredPosition({x, kArrowY});
}

}  // namespace Halvex::FrameworkUI::HyperCasual
