#pragma once
// UIDynamicRewardedPanel: the arrow that sweeps over the multiplier scale of the level-completed
// screen (x2 x3 x4 x3 x2). Play() sweeps it back and forth until Stop() freezes it; the multiplier
// is read where the arrow stands. A component on the panel's node, owned by that node; the arrow is
// a weak handle.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDynamicRewardedPanel : public Engine::Component {
public:
    static constexpr float kSweepSeconds = 1.3f;
    static constexpr float kArrowY = 70.0f;

    static void BindFields(UIDynamicRewardedPanel& self, UIFieldReader& field);

    // Sweeps from the left end, forth and back, forever (restarting a running sweep).
    void Play();
    // Freezes the arrow where it stands.
    void Stop();
    bool IsPlaying() const { return _tweener.IsActive(); }
    // The multiplier under the arrow: 2 up to 0.12, 3 up to 0.36, 4 up to 0.62, 3 up to 0.86, else 2.
    int GetMultiplier() const { return MultiplierAt(_amount); }
    static int MultiplierAt(float amount);

    // Where the arrow stands, 0 (left) … 1 (right).
    float Amount() const { return _amount; }
    // Puts a frozen arrow at `amount` (clamped to 0 … 1).
    void SetAmount(float amount);

private:
    void PlaceArrow();

    Engine::Ref<Engine::UI::RectTransform> _arrow;
    float _amount = 0;
    glm::vec2 _arrowRange{-400, 400};  // the arrow's x at amount 0 and at amount 1
    Engine::TweenHandle _tweener;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
